#include <QFile>
#include <QFileInfo>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {
/// Notes each document the engine reads.
class DocumentsRead : public QQmlAbstractUrlInterceptor {
public:
    QUrl intercept(const QUrl& url, DataType type) override
    {
        if (type == QmlFile)
            read.insert(url);
        return url;
    }
    QSet<QUrl> read;
};
}  // namespace

// A screen, popup or template named by its document (`screenSource`,
// `popupSource`, a floating text's source) is read only when first made, so no
// build step looks at the name: each such name in the scenes must lead to a
// document that reads. And it is named so that its scene does not read it: its
// type named anywhere in the scene or beneath it has it read after all (a typed
// property as the scene is read, an `as` cast as the cast runs), and nothing
// else would show that.
TEST(NamedDocuments, EveryScreenAndPopupTheScenesNameByTheirDocumentsReads)
{
    const QRegularExpression named(QStringLiteral(R"re(\b\w*[sS]ource:\s*"(qrc:[^"]+\.qml)")re"));
    QQmlEngine engine;
    DocumentsRead documents;
    engine.addUrlInterceptor(&documents);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QList<std::pair<const char*, QUrl>> sources;
    for (const char* scene : {"/Halvex/App/MainScene.qml", "/Halvex/Games/mini/MiniGameCanvas.qml"}) {
        // The scene read first, as the app reads it, with the modules it imports.
        const QQmlComponent read(&engine, QUrl(QLatin1String("qrc:/qt/qml") + QLatin1String(scene)), QQmlComponent::PreferSynchronous);
        ASSERT_TRUE(read.isReady()) << scene << ": " << read.errorString().toStdString();
        QFile file(QLatin1String(":/qt/qml") + QLatin1String(scene));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << scene;
        QString text = QString::fromUtf8(file.readAll());
        const qsizetype first = sources.size();
        for (auto match = named.globalMatch(text); match.hasNext();)
            sources.append({scene, QUrl(match.next().captured(1))});
        text.remove(named);
        for (qsizetype i = first; i < sources.size(); ++i) {
            const QString type = QFileInfo(sources[i].second.path()).baseName();
            EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(type))))
                << scene << " names the type " << type.toStdString() << ", which has its document read";
        }
    }
    ASSERT_GT(documents.read.size(), 2) << "the engine's reads are not seen";
    for (const auto& [scene, source] : sources)
        EXPECT_FALSE(documents.read.contains(source)) << scene << " reads " << source.toString().toStdString() << " as it is read";
    for (const auto& [scene, source] : sources) {
        QQmlComponent component(&engine, source, QQmlComponent::PreferSynchronous);
        EXPECT_TRUE(component.isReady()) << scene << " names " << source.toString().toStdString() << ": "
                                         << component.errorString().toStdString();
    }
    EXPECT_GT(sources.size(), 0) << "the scenes name no screen by its document";
    engine.removeUrlInterceptor(&documents);
}
