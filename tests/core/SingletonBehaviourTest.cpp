#include "SceneFixture.h"
#include "SingletonBehaviour.h"

namespace {
QStringList logged;

void collect(QtMsgType, const QMessageLogContext&, const QString& line)
{
    logged << line;
}

/// A screen manager of which one may exist per scene.
class Manager : public SingletonBehaviour<Manager> {
    Q_OBJECT
public:
    using SingletonBehaviour::SingletonBehaviour;
    int awakenings = 0;

protected:
    void awake() override { ++awakenings; }
};

class SingletonBehaviourTest : public SceneFixture {
protected:
    void SetUp() override
    {
        qmlRegisterType<Manager>("Test", 1, 0, "Manager");
        logged.clear();
        m_previous = qInstallMessageHandler(collect);
    }
    void TearDown() override { qInstallMessageHandler(m_previous); }

    QtMessageHandler m_previous = nullptr;
};

constexpr auto twoManagers = R"(import QtQuick
import Test
Item {
    Manager { objectName: "first" }
    Item { Manager { objectName: "second" } }
})";
}  // namespace

TEST_F(SingletonBehaviourTest, TheFirstRegistersAndASecondDestroysItselfWithAnError)
{
    QQuickItem* scene = load(twoManagers);
    auto* first = find<Manager>("first");
    ASSERT_TRUE(first);
    EXPECT_EQ(Manager::instance(), first);
    EXPECT_EQ(first->awakenings, 1);
    EXPECT_EQ(logged.filter("An instance of this singleton already exists.").size(), 1);
    step();
    EXPECT_FALSE(find<Manager>("second"));
    EXPECT_EQ(Manager::instance(), first);

    // A scene loaded again brings a new manager, which registers without complaint.
    engine->destroy(scene);
    EXPECT_EQ(Manager::instance(), nullptr);  // gone before it is deleted
    logged.clear();
    load(R"(import QtQuick
import Test
Item { Manager { objectName: "again" } })");
    auto* again = find<Manager>("again");
    EXPECT_EQ(Manager::instance(), again);
    EXPECT_EQ(again->awakenings, 1);
    EXPECT_TRUE(logged.filter("already exists").isEmpty());
}

#include "SingletonBehaviourTest.moc"
