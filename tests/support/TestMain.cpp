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
    const int failed = RUN_ALL_TESTS();
    // A run in which every test skipped itself tells ctest so by its exit code (SKIP_RETURN_CODE in
    // ListSuites.cmake); one in which any test failed fails, whatever else skipped.
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    constexpr int everyTestSkipped = 77;
    if (failed == 0 && unit.successful_test_count() == 0 && unit.skipped_test_count() > 0)
        return everyTestSkipped;
    return failed;
}
