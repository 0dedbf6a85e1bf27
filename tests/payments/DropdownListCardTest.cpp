/*
 * Tests the pairing of a dropdown with the owner that fills it and remembers the chosen entry. The
 * owner's strings reach the dropdown only through AddListCard, and a choice made on the dropdown
 * comes back as the owner's amountIndex, which holds the entry's text and not its position. The
 * callback is for the player's choices alone.
 */
#include "DropdownList.h"
#include "DropdownListCard.h"
#include "SceneFixture.h"

using namespace std::chrono_literals;

namespace {
class DropdownListCardTest : public SceneFixture {
protected:
    void SetUp() override
    {
        load("import QtQuick\nimport Halvex.Payments\n"
             "Item { DropdownList { id: list; objectName: \"list\" }\n"
             "       DropdownListCard { objectName: \"owner\"; dropdown: list } }");
        list = find<DropdownList>(QStringLiteral("list"));
        owner = find<DropdownListCard>(QStringLiteral("owner"));
        ASSERT_TRUE(list && owner);
    }
    DropdownList* list = nullptr;
    DropdownListCard* owner = nullptr;
};

TEST_F(DropdownListCardTest, TheShownEntryFollowsTheListAndAnEmptyListChoosesNothing)
{
    int changes = 0;
    // Counts callbacks over the whole test: filling the list three times must add none, and the
    // single choose adds one.
    owner->actionOnChange = [&] { ++changes; };
    owner->strListCard = {QStringLiteral("Viettel"), QStringLiteral("Mobifone"), QStringLiteral("Vinaphone")};
    owner->AddListCard();
    EXPECT_EQ(owner->amountIndex, "Viettel");
    list->choose(2);
    EXPECT_EQ(owner->amountIndex, "Vinaphone");
    EXPECT_EQ(list->shownText(), "Vinaphone");
    EXPECT_EQ(changes, 1);
    // A new list starts on its first entry; an empty one leaves no entry of the list before.
    owner->strListCard = {QStringLiteral("10.000"), QStringLiteral("20.000")};
    owner->AddListCard();
    EXPECT_EQ(owner->amountIndex, "10.000");
    owner->strListCard.clear();
    // Clearing the strings is not enough; this call carries the empty list over and resets the
    // remembered entry as well as the shown text.
    owner->AddListCard();
    EXPECT_EQ(owner->amountIndex, QString());
    EXPECT_TRUE(list->options().isEmpty());
    EXPECT_EQ(list->shownText(), QString());
    EXPECT_EQ(changes, 1) << "code's changes are not the player's";
}

TEST_F(DropdownListCardTest, AnOpenedListIsRaisedToItsLayerAMomentAfterTheTap)
{
    // Stands in for the popup part of the dropdown. It is parented to the list, which therefore
    // deletes it.
    auto* entries = new QQuickItem(list);
    list->setProperty("list", QVariant::fromValue(entries));
    owner->strListCard = {QStringLiteral("10.000")};
    owner->AddListCard();
    list->toggle();
    EXPECT_TRUE(list->expanded());
    EXPECT_EQ(entries->z(), 0);
    // The layer changes only after the delay, so the z read right after the tap is still 0. The
    // extra 50 ms keeps the check from landing exactly on the timer.
    run(DropdownListCard::raiseDelay + 50ms);
    EXPECT_EQ(entries->z(), DropdownListCard::layerOrder(QStringLiteral("UI Popup")));
    list->toggle();
    EXPECT_FALSE(list->expanded());
}
}  // namespace
