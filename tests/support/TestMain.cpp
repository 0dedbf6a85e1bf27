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
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication::setAttribute(Qt::AA_ShareOpenGLContexts);  // the web view's engine needs it first
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
