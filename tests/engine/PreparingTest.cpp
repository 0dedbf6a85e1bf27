// A document made ahead in parts whose objects lie partly in nested parts (a
// loader's item, a repeater's delegates), which Qt makes in steps of their own.
#include "Component.h"
#include "Engine.h"
#include "SceneFixture.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlIncubationController>
#include <gtest/gtest.h>

namespace {
std::vector<QString> lives;                 // created() in the order given
std::vector<QPointer<QObject>> constructed;  // every part ever constructed
std::vector<QString> completed;              // componentComplete() in the order QML called it

class Part : public Component {
    Q_OBJECT
    Q_PROPERTY(int level MEMBER level NOTIFY levelChanged)
public:
    explicit Part(QQuickItem* parent = nullptr) : Component(parent) { constructed.emplace_back(this); }
    int level = 0;
    /// A binding that holds its step for two milliseconds, so that one slice of incubation ends with it.
    Q_INVOKABLE int slow(int value)
    {
        QElapsedTimer spent;
        spent.start();
        while (spent.elapsed() < 2) {
        }
        return value;
    }
signals:
    void levelChanged();

protected:
    void componentComplete() override
    {
        Component::componentComplete();
        completed.push_back(objectName());
    }
    void created() override { lives.push_back(objectName()); }
};

// The document's own parts a and z, two nested in a loader's item, one in a repeater's delegate, and one
// under an item whose parent is bound to null, as a house table's pots of another mode stand.
constexpr const char* table = R"(import QtQuick
import PreparingTest
Item {
    id: root
    readonly property Item away: null
    Part { objectName: "a"; level: slow(1) }
    Loader {
        sourceComponent: Component {
            Item {
                Part { objectName: "loaded1"; level: slow(2) }
                Part { objectName: "loaded2" }
            }
        }
    }
    Repeater { model: 1; Part { objectName: "delegate"; level: slow(3) } }
    Item { parent: root.away; Part { objectName: "unplaced" } }
    Part { objectName: "z" }
})";

class PreparingTest : public SceneFixture {
protected:
    void SetUp() override
    {
        lives.clear();
        constructed.clear();
        completed.clear();
        qmlRegisterType<Part>("PreparingTest", 1, 0, "Part");
        document = std::make_unique<QQmlComponent>(&qml);
        document->setData(table, QUrl(QStringLiteral("qrc:/test/Table.qml")));
        ASSERT_TRUE(document->isReady()) << document->errorString().toStdString();
    }
    bool isCompleted(const char* name) const
    {
        return std::find(completed.begin(), completed.end(), QLatin1String(name)) != completed.end();
    }
    /// One slice of a millisecond: a part as short as the engine can make it.
    static void slice(Engine::Preparing& preparing)
    {
        preparing.advance([] { return true; });
    }
    int stillIncubating() const { return qml.incubationController() ? qml.incubationController()->incubatingObjectCount() : 0; }

    std::unique_ptr<QQmlComponent> document;
};

TEST_F(PreparingTest, ItIsDoneOnlyOnceItsNestedPartsAreMadeAndComesToLifeWholeInTheDocumentsOrder)
{
    std::unique_ptr<Engine::Preparing> preparing = engine->prepareInParts(*document, window->contentItem());
    ASSERT_TRUE(preparing);
    for (int slices = 0; !preparing->done() && slices < 200; ++slices) {
        slice(*preparing);
        if (!preparing->done()) {
            EXPECT_FALSE(preparing->take().item()) << "taken before its nested parts are made";
        }
        // Nothing it made comes to life before the document does, wherever it stands.
        engine->flush();
        step();
        EXPECT_TRUE(lives.empty()) << lives.front().toStdString() << " came to life unborn";
    }
    ASSERT_TRUE(preparing->done());
    // Made at once, QML completes a document last to first, a nested part within its loader's or
    // repeater's completion; made in parts, the nested parts complete after all of the document's own.
    const auto at = [](const char* name) { return std::find(completed.begin(), completed.end(), QLatin1String(name)) - completed.begin(); };
    for (const char* nested : {"loaded1", "loaded2", "delegate"})
        EXPECT_GT(at(nested), std::max(at("a"), at("z"))) << nested << " was made in the document's own step";
    for (const char* name : {"a", "loaded1", "loaded2", "delegate", "unplaced", "z"})
        EXPECT_TRUE(isCompleted(name)) << name << " not made when done";
    EXPECT_EQ(stillIncubating(), 0);

    Engine::Prepared made = preparing->take();
    ASSERT_TRUE(made.item());
    QQuickItem* root = engine->bringToLife(made, window->contentItem());
    ASSERT_TRUE(root);
    const std::vector<QString> inOrder{"a", "loaded1", "loaded2", "delegate", "unplaced", "z"};
    EXPECT_EQ(lives, inOrder);
    engine->destroy(root);
}

TEST_F(PreparingTest, DroppedWhileItsNestedPartsAreMadeItLeavesNothingBehind)
{
    // Dropped at each point of its making in turn: before its nested parts begin, and while they are made.
    for (int dropAfter = 1; dropAfter < 200; ++dropAfter) {
        constructed.clear();
        completed.clear();
        std::unique_ptr<Engine::Preparing> preparing = engine->prepareInParts(*document, window->contentItem());
        ASSERT_TRUE(preparing);
        for (int slices = 0; slices < dropAfter && !preparing->done(); ++slices)
            slice(*preparing);
        const bool finished = preparing->done();
        const std::vector<QPointer<QObject>> made = constructed;
        preparing.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(std::none_of(made.begin(), made.end(), [](const QPointer<QObject>& part) { return bool(part); }))
            << "a part outlived its preparation dropped after " << dropAfter << " slices";
        EXPECT_EQ(stillIncubating(), 0) << "dropped after " << dropAfter << " slices";
        engine->flush();
        EXPECT_TRUE(lives.empty());
        if (finished)
            break;
    }
}
}  // namespace

#include "PreparingTest.moc"
