// The peer: a minimal Qt Widgets program that lists a directory's entries in one
// list and shows it, the lean way (a string list model in a list view whose rows
// are all of one height), so that the figure does not flatter the program. Like the probe,
// QUORVALE_PROBE=startup ends it as soon as the list has first been painted; QUORVALE_PROBE=memory waits
// QUORVALE_PROBE_SECONDS after that and prints its resident memory.
#include "ProcessMemory.h"

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QStringListModel>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaint : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [] {
                if (qgetenv("QUORVALE_PROBE") != "memory") {
                    std::fflush(nullptr);
                    std::_Exit(0);
                }
                QTimer::singleShot(qEnvironmentVariableIntValue("QUORVALE_PROBE_SECONDS") * 1000, [] {
                    printProcessMemory();
                    std::fflush(nullptr);
                    std::_Exit(0);
                });
            });
        }
        return false;
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    QStringListModel names(
        QDir(QString::fromLocal8Bit(argv[1])).entryList(QDir::Files | QDir::NoDotAndDotDot));
    QListView list;
    list.setUniformItemSizes(true);
    list.setModel(&names);
    list.viewport()->installEventFilter(new FirstPaint(&application));
    list.resize(480, 640);
    list.show();
    return application.exec();
}
