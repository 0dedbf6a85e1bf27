#include "SceneFixture.h"
#include "SingletonComponent.h"

namespace {
class Radio : public SingletonComponent, public SingletonInstance<Radio> {
    Q_OBJECT
public:
    using SingletonComponent::SingletonComponent;
};

class Screen : public SingletonComponent, public SingletonInstance<Screen> {
    Q_OBJECT
public:
    using SingletonComponent::SingletonComponent;
};

/// A screen of a special kind is still the scene's one screen.
class WideScreen : public Screen {
    Q_OBJECT
public:
    using Screen::Screen;
};

class SingletonComponentTest : public SceneFixture {
protected:
    void SetUp() override
    {
        qmlRegisterType<Radio>("Test", 1, 0, "Radio");
        qmlRegisterType<Screen>("Test", 1, 0, "Screen");
        qmlRegisterType<WideScreen>("Test", 1, 0, "WideScreen");
    }
};
}  // namespace

TEST_F(SingletonComponentTest, EachKindHasItsOwnInstanceAndSubclassesShareTheirKinds)
{
    load(R"(import QtQuick
import Test
Item {
    Radio { objectName: "radio" }
    Screen { objectName: "screen" }
    WideScreen { objectName: "wide" }
})");
    step();
    EXPECT_EQ(Radio::instance(), find<Radio>("radio"));
    EXPECT_EQ(Screen::instance(), find<Screen>("screen"));
    EXPECT_FALSE(find<WideScreen>("wide"));
}

#include "SingletonComponentTest.moc"
