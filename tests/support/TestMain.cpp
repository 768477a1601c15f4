#include <QApplication>

#include <gtest/gtest.h>

// Every test runs inside a QApplication on the offscreen platform, so that
// widgets, timers and the event loop are the real ones.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
