#pragma once

// The translations as the repository holds them: the languages the build ships
// (QUORVALE_LANGUAGES, set by the build for the tests that read them) and the
// messages of their Qt Linguist sources in translations/.

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete", or empty when finished
};

struct TsFile {
    QString language; // the TS element's language attribute
    QList<TsMessage> messages;
    QString error; // why the file could not be read, empty when it was
};

inline QStringList shippedLanguages()
{
    return QStringLiteral(QUORVALE_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}

inline QString tsPath(const QString& language)
{
    return QStringLiteral(QUORVALE_SOURCE_DIR "/translations/quorvale_%1.ts").arg(language);
}

inline TsFile readTsFile(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = QStringLiteral("cannot open ") + path;
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = TsMessage { context, {}, {}, {} };
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            ts.messages.append(message);
        }
    }
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

// The finished translation of a source text in a context, or nothing.
inline QString finishedTranslation(const TsFile& ts, const QString& context, const QString& source)
{
    for (const TsMessage& message : ts.messages) {
        if (message.context == context && message.source == source && message.type.isEmpty())
            return message.translation;
    }
    return QString();
}
