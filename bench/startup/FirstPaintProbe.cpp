// Built into the program together with its own main(): Qt runs the start-up function
// below when the program makes its application object, and from then on the probe
// watches for the first paint of the main screen's list.
//   QUORVALE_PROBE=startup   ends the process as soon as that paint is done, so that
//                            the time from exec to exit is the time to the first
//                            painted main screen.
//   QUORVALE_PROBE=memory    then taps the row QUORVALE_PROBE_ROW, lets it play for
//                            QUORVALE_PROBE_SECONDS and prints the resident memory.
#include "ProcessMemory.h"
#include "platform/audio/AudioOutput.h"
#include "platform/ui/UITableView.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class Probe : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && qobject_cast<UITableView*>(widget->parentWidget())) {
                m_painted = true;
                m_list = qobject_cast<UITableView*>(widget->parentWidget());
                // After the paint in progress and the rest of its flush are done.
                QTimer::singleShot(0, this, [this] { painted(); });
            }
        }
        return false;
    }

private:
    void painted()
    {
        const QByteArray mode = qgetenv("QUORVALE_PROBE");
        if (mode != "memory") {
            std::fflush(nullptr);
            std::_Exit(0);
        }
        const QString row = qEnvironmentVariable("QUORVALE_PROBE_ROW");
        bool tapped = false;
        for (NSInteger i = 0; i < m_list->numberOfRowsInAllSections() && !tapped; ++i) {
            const NSIndexPath path = NSIndexPath::indexPathForRow_inSection(i, 0);
            m_list->scrollToRowAtIndexPath(path);
            if (UITableViewCell* cell = m_list->cellForRowAtIndexPath(path); cell && cell->text() == row) {
                m_list->tapRowAtIndexPath(path);
                tapped = true;
            }
        }
        if (!tapped) {
            std::fprintf(stderr, "probe: no row named %s\n", qPrintable(row));
            std::fflush(nullptr);
            std::_Exit(2);
        }
        const int seconds = qEnvironmentVariableIntValue("QUORVALE_PROBE_SECONDS");
        QTimer::singleShot(seconds * 1000, this, [] {
            // What reached the output, so that a figure is never taken from a
            // program that played nothing.
            const audio::OutputStatistics output = audio::outputStatistics();
            std::printf("frames-played %lld server-streams %d\n",
                static_cast<long long>(output.framesHandedToSink), output.serverStreams);
            printProcessMemory();
            std::fflush(nullptr);
            std::_Exit(0);
        });
    }

    bool m_painted = false;
    UITableView* m_list = nullptr;
};

void installProbe()
{
    QCoreApplication::instance()->installEventFilter(new Probe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
