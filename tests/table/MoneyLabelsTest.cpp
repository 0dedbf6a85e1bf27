/*
 * Feeds money records to a seat's label and reads back the text shown. The first test sends one
 * seat a run of notices, so a row's figure depends on the rows before it. The second fills the
 * player's own seat and reads the shell's label and the shared ZODIR::me record.
 */
#include "PlayerView.h"
#include "TableFixture.h"

namespace {
/// A seat's money label against the notices that name the player's money.
class MoneyLabels : public TableFixture {
protected:
    static std::shared_ptr<UserData> money(qint32 id, qint64 gold, qint64 change)
    {
        auto user = std::make_shared<UserData>(player(id, 1));
        user->gold = gold;
        user->chipChange = change;
        return user;
    }
    QString shown(qint32 id) const { return seatOf(id)->moneyView->moneyNumber->number->text(); }
};
}  // namespace

TEST_F(MoneyLabels, ASeatShowsTheBalanceTheNoticeNamesAndAChangeThatComesAloneOnce)
{
    openTable(7, QStringLiteral("TLMNDL"), {player(7, 1)});
    answerRoomInfo({.room = {.id = 41}, .users = PlaceState::currentRoom->users});
    PlayerView* seat = seatOf(7);
    struct Notice {
        const char* what;
        std::shared_ptr<UserData> record;
        bool isEndMatch;
        const char* figure;
    };
    // These two records are kept in variables because the table passes the same object twice. A
    // change counts once per record, so a fresh copy with equal figures would not test that.
    const auto end = money(7, 53'800, 3'800);
    const auto alone = money(7, 0, -1'000);
    // The order matters, as the balance carries over. The mid-match row gives 53.800 - 2.000 =
    // 51.800; the lone change has gold 0, so it works on that balance: 51.800 - 1.000 = 50.800. At
    // an end, gold 0 is a real balance and shows as 0.
    const Notice notices[]{
        {"a balance alone", money(7, 50'000, 0), false, "50.000"},
        {"an end: the balance already holds the change", end, true, "53.800"},
        {"the end's record filled again between matches", end, false, "53.800"},
        {"the same balance repeated", money(7, 53'800, 0), false, "53.800"},
        {"a change mid-match on the balance it starts from", money(7, 53'800, -2'000), false, "51.800"},
        {"a change alone", alone, false, "50.800"},
        {"the same change's record again", alone, false, "50.800"},
        {"an end whose balance is nil", money(7, 0, -50'800), true, "0"},
    };
    for (const Notice& notice : notices) {
        seat->moneyView->FillDataPlayer(notice.record, notice.isEndMatch);
        step();
        EXPECT_EQ(shown(7), QString::fromLatin1(notice.figure)) << notice.what;
    }
    seat->moneyView->FillDataPlayer(money(7, std::numeric_limits<qint64>::max(), 0), false);
    // Adding 1 to the largest qint64 would overflow, so the balance must stay at the maximum.
    seat->moneyView->FillDataPlayer(money(7, std::numeric_limits<qint64>::max(), 1), false);
    step();
    EXPECT_EQ(seat->moneyView->balance.figure(), std::numeric_limits<qint64>::max()) << "a sum past the range is refused";
}

TEST_F(MoneyLabels, ThePlayersOwnSeatIsHisBalanceInTheShell)
{
    openTable(7, QStringLiteral("TLMNDL"), {player(7, 1)});
    answerRoomInfo({.room = {.id = 41}, .users = PlaceState::currentRoom->users});
    auto own = std::make_shared<UserData>(*ZODIR::me);
    own->gold = 61'300;
    own->chipChange = 11'300;
    // The gold already holds the change at an end, so the label must read 61.300 and not 72.600.
    seatOf(ownId)->FillData(own, true);
    step();
    EXPECT_EQ(find<Label>("own_money")->text(), QStringLiteral("61.300"));
    EXPECT_EQ(ZODIR::me->gold, 61'300);
    // The dealer tables' balance comes as a figure alone: the record's change is not added to it.
    seatOf(ownId)->moneyView->userData->chipChange = 5'000;
    // Adding the record's 5.000 would show 69.000.
    seatOf(ownId)->moneyView->FillData(MoneyType::FREE, 64'000, true);
    step();
    EXPECT_EQ(find<Label>("own_money")->text(), QStringLiteral("64.000"));
}
