// Makes the help picture in another language: each text of the English picture
// (help.svg, or its dark variant) is put through the language's compiled catalogue
// under the context "HelpPicture", and everything else is kept as it is, so that a
// translated picture has the same drawing, the same places and the same colours.
//
//   quorvale_helppicture translate CATALOGUE.qm IN.svg OUT.svg
//   quorvale_helppicture sources IN.svg OUT.cpp
//
// "sources" writes the picture's texts as QT_TRANSLATE_NOOP lines for lupdate, so
// that the picture's texts join the program's in the .ts files.

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <cstdio>

namespace {

const char* const context = "HelpPicture";

// What the picture shows as the program and the keyboard show it, whatever the
// language: the bundled sounds' names (file names), the check mark, keys that are
// printed on keys, and a path.
const QSet<QString> kept = {
    QStringLiteral("Rain"),
    QStringLiteral("Ocean Waves"),
    QStringLiteral("Wind"),
    QStringLiteral("\u2713"),
    QStringLiteral("\u2191 / \u2193"),
    QStringLiteral("R"),
    QStringLiteral("F1"),
    QStringLiteral("Ctrl + ,"),
    QStringLiteral("~/.local/share/quorvale/"),
    QStringLiteral("Quorvale.app"),
};

const QRegularExpression textElement(QStringLiteral("(<text\\b[^>]*>)([^<]*)(</text>)"));

QString unescaped(QString text)
{
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

bool read(const QString& path, QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = QString::fromUtf8(file.readAll());
    return true;
}

bool write(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(text.toUtf8()) == text.toUtf8().size();
}

int translate(const QString& catalogue, const QString& in, const QString& out)
{
    QTranslator translator;
    QString svg;
    if (!translator.load(catalogue) || !read(in, svg)) {
        std::fprintf(
            stderr, "quorvale_helppicture: cannot read %s or %s\n", qPrintable(catalogue), qPrintable(in));
        return 1;
    }
    QString result;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& match : textElement.globalMatch(svg)) {
        result += svg.mid(at, match.capturedStart() - at);
        const QString source = unescaped(match.captured(2));
        const QString translation
            = kept.contains(source) ? source : translator.translate(context, source.toUtf8().constData());
        result
            += match.captured(1) + escaped(translation.isEmpty() ? source : translation) + match.captured(3);
        at = match.capturedEnd();
    }
    result += svg.mid(at);
    if (!write(out, result)) {
        std::fprintf(stderr, "quorvale_helppicture: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

QString cString(const QString& text)
{
    QString quoted = text;
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + quoted + u'"';
}

int sources(const QString& in, const QString& out)
{
    QString svg;
    if (!read(in, svg)) {
        std::fprintf(stderr, "quorvale_helppicture: cannot read %s\n", qPrintable(in));
        return 1;
    }
    QString code
        = QStringLiteral("// Made by quorvale_helppicture from the help picture, for lupdate only.\n");
    QSet<QString> seen;
    for (const QRegularExpressionMatch& match : textElement.globalMatch(svg)) {
        const QString source = unescaped(match.captured(2));
        if (source.trimmed().isEmpty() || kept.contains(source) || seen.contains(source))
            continue;
        seen.insert(source);
        code
            += QStringLiteral("QT_TRANSLATE_NOOP(\"%1\", %2)\n").arg(QLatin1String(context), cString(source));
    }
    return write(out, code) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 5 && arguments.at(1) == QLatin1String("translate"))
        return translate(arguments.at(2), arguments.at(3), arguments.at(4));
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("sources"))
        return sources(arguments.at(2), arguments.at(3));
    std::fputs("usage: quorvale_helppicture translate CATALOGUE.qm IN.svg OUT.svg\n"
               "       quorvale_helppicture sources IN.svg OUT.cpp\n",
        stderr);
    return 2;
}
