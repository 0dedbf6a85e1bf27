#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <gtest/gtest.h>

// A screen or popup named by its document is read only when first made, so no
// build step looks at the name: each such name in the scenes must lead to a
// document that reads.
TEST(NamedDocuments, EveryScreenAndPopupTheScenesNameByTheirDocumentsReads)
{
    const QRegularExpression named(QStringLiteral(R"((?:screenSource|popupSource):\s*"([^"]+)\")"));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    int names = 0;
    for (const char* scene : {"/Halvex/App/MainScene.qml", "/Halvex/Games/mini/MiniGameCanvas.qml"}) {
        // The scene read first, as the app reads it, with the modules it imports.
        const QQmlComponent read(&engine, QUrl(QLatin1String("qrc:/qt/qml") + QLatin1String(scene)), QQmlComponent::PreferSynchronous);
        ASSERT_TRUE(read.isReady()) << scene << ": " << read.errorString().toStdString();
        QFile file(QLatin1String(":/qt/qml") + QLatin1String(scene));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << scene;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = named.globalMatch(text); match.hasNext();) {
            const QUrl source(match.next().captured(1));
            ++names;
            QQmlComponent component(&engine, source, QQmlComponent::PreferSynchronous);
            EXPECT_TRUE(component.isReady()) << scene << " names " << source.toString().toStdString() << ": "
                                             << component.errorString().toStdString();
        }
    }
    EXPECT_GT(names, 0) << "the scenes name no screen by its document";
}
