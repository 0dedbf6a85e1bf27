// A document made ahead in parts whose objects lie partly in nested parts (a
// loader's item, a repeater's delegates), which Qt makes in steps of their own.
#include "Engine.h"
#include "scenes/SceneManagerFixture.h"

#include <QQmlComponent>
#include <QQmlIncubationController>
#include <gtest/gtest.h>

namespace {
using scenetest::Actor;

// The document's own parts a and z, two nested in a loader's item, one in a repeater's delegate, and two
// under an item whose parent is bound to null, as a house table's pots of another mode stand: one of the
// document's own, one a delegate there, which no object holds.
constexpr const char* table = R"(import QtQuick
import Test
Item {
    id: root
    readonly property Item away: null
    Actor { objectName: "a"; level: slow(1) }
    Loader {
        sourceComponent: Component {
            Item {
                Actor { objectName: "loaded1"; level: slow(2) }
                Actor { objectName: "loaded2" }
            }
        }
    }
    Repeater { model: 1; Actor { objectName: "delegate"; level: slow(3) } }
    Item {
        parent: root.away
        Actor { objectName: "unplaced" }
        Repeater { model: 1; Actor { objectName: "unplacedDelegate"; level: slow(2) } }
    }
    Actor { objectName: "z" }
})";

class PreparingTest : public SceneFixture {
protected:
    void SetUp() override
    {
        scenetest::journal.clear();
        scenetest::made.clear();
        scenetest::actors.clear();
        qmlRegisterType<Actor>("Test", 1, 0, "Actor");
        document = std::make_unique<QQmlComponent>(&qml);
        document->setData(table, QUrl(QStringLiteral("qrc:/test/Table.qml")));
        ASSERT_TRUE(document->isReady()) << document->errorString().toStdString();
    }
    /// Where `name` completed among the actors, in the order QML completed them; -1 if it did not.
    static int completedAt(const char* name)
    {
        const auto& made = scenetest::made;
        const auto at = std::find_if(made.begin(), made.end(), [&](const auto& actor) { return actor && actor->objectName() == QLatin1String(name); });
        return at == made.end() ? -1 : static_cast<int>(at - made.begin());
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
        EXPECT_TRUE(scenetest::journal.empty()) << scenetest::journal.front().toStdString() << " unborn";
    }
    ASSERT_TRUE(preparing->done());
    // Made at once, QML completes a document last to first, a nested part within its loader's or
    // repeater's completion; made in parts, the nested parts complete after all of the document's own.
    for (const char* nested : {"loaded1", "loaded2", "delegate", "unplacedDelegate"})
        EXPECT_GT(completedAt(nested), std::max(completedAt("a"), completedAt("z"))) << nested << " was made in the document's own step";
    for (const char* name : {"a", "loaded1", "loaded2", "delegate", "unplaced", "unplacedDelegate", "z"})
        EXPECT_GE(completedAt(name), 0) << name << " not made when done";
    EXPECT_EQ(stillIncubating(), 0);

    Engine::Prepared made = preparing->take();
    ASSERT_TRUE(made.item());
    QQuickItem* root = engine->bringToLife(made, window->contentItem());
    ASSERT_TRUE(root);
    const std::vector<QString> inOrder{"a.created", "loaded1.created", "loaded2.created", "delegate.created",
                                       "unplaced.created", "unplacedDelegate.created", "z.created"};
    const std::vector<QString> lives(scenetest::journal.begin(),
                                     scenetest::journal.begin() + std::min(inOrder.size(), scenetest::journal.size()));
    EXPECT_EQ(lives, inOrder);
    engine->destroy(root);
}

TEST_F(PreparingTest, DroppedWhileItsNestedPartsAreMadeItLeavesNothingBehind)
{
    // Dropped at each point of its making in turn: before its nested parts begin, and while they are made.
    for (int dropAfter = 1; dropAfter < 200; ++dropAfter) {
        scenetest::actors.clear();
        std::unique_ptr<Engine::Preparing> preparing = engine->prepareInParts(*document, window->contentItem());
        ASSERT_TRUE(preparing);
        for (int slices = 0; slices < dropAfter && !preparing->done(); ++slices)
            slice(*preparing);
        const bool finished = preparing->done();
        const std::vector<QPointer<QObject>> made = scenetest::actors;
        preparing.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(std::none_of(made.begin(), made.end(), [](const QPointer<QObject>& part) { return bool(part); }))
            << "a part outlived its preparation dropped after " << dropAfter << " slices";
        EXPECT_EQ(stillIncubating(), 0) << "dropped after " << dropAfter << " slices";
        engine->flush();
        EXPECT_TRUE(scenetest::journal.empty());
        if (finished)
            break;
    }
}
}  // namespace

#include "PreparingTest.moc"
