#include <gtest/gtest.h>

#include <QGuiApplication>

// Test programs are also run bare at discovery time, without the test
// environment: they must start without a display all the same.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // The practice portal's books need not wait for the disk on each commit in a test.
    if (qEnvironmentVariableIsEmpty("HALVEX_PRACTICE_SYNC"))
        qputenv("HALVEX_PRACTICE_SYNC", "off");
    ::testing::InitGoogleTest(&argc, argv);
    // Drawn in software, the app shares no GL context: the web view starts its engine on its first page.
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
