// The settings screen's opening (the push, its load with the row read, and one
// layout and paint of the window) with settings files that hold what no screen
// stores: a text of a million characters in one column, and a pref view whose rows
// never end. Against the same opening with the default row, measured in this run.
// Goal: under 50 ms with any file.
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"
#include "support/Container.h"
#include "system/preferences/PreferencesTable.h"
#include "system/screens/RootViewController.h"
#include "system/shell/ZorvikAppDelegate.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int rounds = 15;
constexpr double goalMilliseconds = 50.0;

void settle()
{
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

struct Case {
    const char* what;
    QByteArray sql;
};

// The median of `rounds` openings of the settings screen, in milliseconds.
double medianOpening(const Case& c)
{
    TestContainer container;
    container.addFiles({ "Rain.wav" });
    sqliteRun(container.databaseFile(), c.sql.constData());
    std::unique_ptr<UIApplication> application = UIApplication::launch(nullptr, nullptr);
    auto* delegate = dynamic_cast<ZorvikAppDelegate*>(application->delegate());
    UINavigationController* navigation = delegate->navigationController();
    UIWindow* window = delegate->window();
    window->resize(360, 640);
    settle();
    auto* root = qobject_cast<RootViewController*>(navigation->viewControllers().front());
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        root->onSettngs();
        window->repaint();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        navigation->popViewControllerAnimated(false);
        settle();
    }
    application.reset();
    settle();
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(help);
    UIView::setAnimationsEnabled(false);
    ui::registerClass(ZorvikAppDelegate::staticMetaObject);
    ui::registerClass(RootViewController::staticMetaObject);

    const QByteArray table = QByteArray(preferences::createTableStatement) + "; ";
    const Case peer
        = { "the default row", table + "INSERT INTO pref VALUES ('0', '1', '1', '30', '2', '1', '5')" };
    const Case cases[] = {
        { "a delay of 1,000,000 characters",
            table + "INSERT INTO pref VALUES ('0', '1', '1', '30', '2', '1', printf('%.*c', 1000000, '9'))" },
        { "minutes of 1,000,000 characters",
            table + "INSERT INTO pref VALUES ('0', '1', '1', '30', printf('%.*c', 1000000, '9'), '1', '5')" },
        { "a pref view whose rows never end",
            "CREATE VIEW pref AS WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) "
            "SELECT '0', '1', '1', '30', '2', '1', '5' FROM r" },
    };
    const double base = medianOpening(peer);
    std::printf("settings screen opening, median of %d: %s %.2f ms\n", rounds, peer.what, base);
    bool met = true;
    for (const Case& c : cases) {
        const double ms = medianOpening(c);
        met = met && ms < goalMilliseconds;
        std::printf("  %s: %.2f ms, %.2f x the default row's (goal under %.0f ms: %s)\n", c.what, ms,
            ms / base, goalMilliseconds, ms < goalMilliseconds ? "met" : "not met");
    }
    return met ? 0 : 1;
}
