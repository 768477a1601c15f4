/*
 * Gathers one line of text in a short-lived object and prints it to stderr when that object is
 * destroyed, at the end of the statement. One process-wide flag governs these lines and Qt's own
 * messages; each object copies it when made.
 */
#include "platform/foundation/Diagnostic.h"

#include <cstdio>

namespace foundation {

namespace {

bool verbose = false;

void printLine(const QString& line)
{
    const QByteArray bytes = line.toLocal8Bit();
    std::fprintf(stderr, "quorvale: %s\n", bytes.constData());
    std::fflush(stderr);
}

void handleQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // A fatal message ends the program: it is the only explanation a user gets.
    if (verbose || type == QtFatalMsg)
        printLine(message);
}

} // namespace

Diagnostic::Diagnostic(bool enabled)
    : m_enabled(enabled)
    , m_stream(&m_line)
{
    m_stream.noquote();
}

Diagnostic::~Diagnostic()
{
    // QDebug puts a space after each value, so the last one is trimmed off.
    if (m_enabled && !m_line.isEmpty())
        printLine(m_line.trimmed());
}

Diagnostic diagnostic()
{
    return Diagnostic(verbose);
}

void setVerbose(bool on)
{
    verbose = on;
    // Until the first call Qt's default handler stays in place, so silencing Qt needs a call with
    // false too.
    qInstallMessageHandler(handleQtMessage);
}

bool isVerbose()
{
    return verbose;
}

} // namespace foundation
