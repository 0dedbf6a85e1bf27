#pragma once
#include "Component.h"
#include "SceneFixture.h"
#include "scenes/SceneManager.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

// Scenes of small actors that journal their lives, for the scene manager's tests.
namespace scenetest {
using namespace std::chrono_literals;

inline std::vector<QString> journal;
inline std::vector<QPointer<QQuickItem>> made;
inline int bound = 0;                          // slow bindings evaluated
inline std::vector<QPointer<QObject>> actors;  // every actor constructed

class Actor : public Component {
    Q_OBJECT
    Q_PROPERTY(int level MEMBER level NOTIFY levelChanged)
public:
    explicit Actor(QQuickItem* parent = nullptr) : Component(parent) { actors.emplace_back(this); }
    int level = 0;
    int frames = 0;
    /// A binding that takes two milliseconds.
    Q_INVOKABLE int slow(int value)
    {
        QElapsedTimer spent;
        spent.start();
        while (spent.elapsed() < 2) {
        }
        ++bound;
        return value;
    }
signals:
    void levelChanged();

protected:
    void note(const char* what) { journal.push_back(objectName() + QLatin1Char('.') + QLatin1String(what)); }
    void componentComplete() override
    {
        Component::componentComplete();
        made.emplace_back(this);
    }
    void created() override
    {
        note("created");
        requestFrames();
    }
    void started() override { note("started"); }
    void frame() override { ++frames; }
    void destroying() override { note("destroying"); }
};

/// An item whose deleting takes two milliseconds, as a table's parts together take tens.
class Lingerer : public QQuickItem {
    Q_OBJECT
public:
    ~Lingerer() override
    {
        QElapsedTimer spent;
        spent.start();
        while (spent.elapsed() < 2) {
        }
    }
};

/// The clock the scene manager's parts are measured on, in the test that sets it.
inline std::chrono::nanoseconds paceClock{};

/// An item whose deleting takes two milliseconds of the set clock and none of the world's.
class Weight : public QQuickItem {
    Q_OBJECT
public:
    ~Weight() override { paceClock += 2ms; }
};

inline Routine announceWhenDone(SceneOperation operation, std::vector<QString>* out)
{
    co_await operation;
    out->push_back(QStringLiteral("awaited ") + operation.sceneName());
}

class SceneManagerTest : public SceneFixture {
protected:
    void SetUp() override
    {
        journal.clear();
        made.clear();
        qmlRegisterType<Actor>("Test", 1, 0, "Actor");
        qmlRegisterType<Lingerer>("Test", 1, 0, "Lingerer");
        qmlRegisterType<Weight>("Test", 1, 0, "Weight");
        scenes = std::make_unique<SceneManager>(*engine, window->contentItem());
        addScene("main", R"(import QtQuick
import Test
Item {
    Actor { objectName: "lobby" }
    Item { objectName: "channel"; property int level: ticker.level
        Actor { id: ticker; objectName: "ticker" } }
})");
        addScene("table", R"(import QtQuick
import Test
Item { Actor { objectName: "dealer" } Actor { objectName: "seat" } })");
        addScene("broken", "import QtQuick\nItem { nonsense: 1 }");
    }
    void TearDown() override { scenes.reset(); }

    void addScene(const char* name, const char* qml)
    {
        QFile file(folder.filePath(QString::fromLatin1(name) + QStringLiteral(".qml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(qml);
        scenes->registerScene(QString::fromLatin1(name), QUrl::fromLocalFile(file.fileName()));
    }
    bool finish(const SceneOperation& operation) { return driver->runUntil([&] { return operation.isDone(); }, 2s); }
    int count(const char* entry) const { return static_cast<int>(std::count(journal.begin(), journal.end(), QString::fromLatin1(entry))); }

    QTemporaryDir folder;
    std::unique_ptr<SceneManager> scenes;
};
}  // namespace scenetest
