#include <QApplication>
#include <gtest/gtest.h>

namespace {

void setDefault(const char* name, const QByteArray& value)
{
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}

} // namespace

// Every test runs inside a QApplication on the offscreen platform, so that
// widgets, timers and the event loop are the real ones.
int main(int argc, char** argv)
{
    setDefault("QT_QPA_PLATFORM", "offscreen");
    setDefault("QUORVALE_BUILD_APP_DIR", QUORVALE_TEST_BUILD_APP_DIR);
    // The tests read the program's texts in English, the source, whatever language
    // the machine is set to (the programs they start included); the translations'
    // tests ask for each language themselves.
    qputenv("LANGUAGE", "en");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
