#pragma once

#include <QDebug>
#include <QString>

// Diagnostics for developers, on stderr, only when the launch option --verbose was
// given; otherwise nothing is printed at all. One diagnostic() call gives one line:
//     foundation::diagnostic() << "capture file" << path;
namespace foundation {

class Diagnostic {
public:
    explicit Diagnostic(bool enabled);
    ~Diagnostic();
    Diagnostic(const Diagnostic&) = delete;
    Diagnostic& operator=(const Diagnostic&) = delete;

    template <class T> Diagnostic& operator<<(const T& value)
    {
        if (m_enabled)
            m_stream << value;
        return *this;
    }

private:
    bool m_enabled;
    QString m_line;
    QDebug m_stream;
};

Diagnostic diagnostic();

// Turns diagnostics on or off for the whole process. It also decides about Qt's own
// messages (warnings of the toolkit and its plugins): printed on stderr while on,
// dropped while off, so that a user sees nothing unless asked for.
void setVerbose(bool on);
bool isVerbose();

} // namespace foundation
