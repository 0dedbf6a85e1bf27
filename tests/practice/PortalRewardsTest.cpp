/*
 * Drives reward requests through one signed-in client, Lan, and checks each reply against the gold
 * in the account book. Matches are settled straight into the book instead of being dealt, so a
 * test decides exactly which wins the missions and achievements can count, and the wheel's slices
 * are set by command before a spin. A second account, Minh, loses those matches and owns a mail
 * that Lan must not claim. Every test but the daily ticket one ends with both audits of the book.
 */
#include "RawClient.h"

#include "MatchSettlement.h"
#include "SocialBook.h"

#include <QJsonArray>

// The rewards of play as the portal books them: missions and achievements
// counted from the ledger, the login calendar's chests and the lucky wheel,
// each credit booked once, over the wire.
namespace {
// A claim is answered with 0 when it pays, 26 when there is nothing to claim under that id, and 27
// when it was paid before. The last two codes are notices, awaited with `true` where replies are
// awaited with `false`.
constexpr quint8 achievements = 40, missions = 66, missionBonus = 67, achievementBonus = 68, loginStats = 70,
                 claimStreak = 7, wheel = 97, moneyNotice = 8, ticketNotice = 78;
// The same number is the lobby of a match, the zoneId of a list's row and the id that claims the
// mission, so a win in lobby 36 is claimed as mission 36.
constexpr qint32 roulette = 36, tienLen = 7;

class PortalRewardsTest : public HostilePortalFixture {
protected:
    RawClient lan;
    qint32 me = 0;
    qint32 other = 0;

    void SetUp() override
    {
        HostilePortalFixture::SetUp();
        player(lan, "lan", 100'000);
        me = portal.accounts().find("lan")->id;
        // Minh has an account but no client: he only needs gold to lose, 1,000 a match.
        other = portal.accounts().create("minh", QStringLiteral("Hoa-Sen 42#"), "minh", 100'000)->id;
    }
    /// A match in `lobby` that Lan wins from Minh.
    void win(qint32 lobby)
    {
        const qint64 won = 1'000, bet = 100, fee = MatchSettlement::feeOn(won, bet);
        // The seats and the fee sum to zero, (won - fee) - won + fee, so the match moves gold
        // without making any. The winner's last field is the gain before the fee.
        AccountBook::Settlement s{.lobbyId = lobby, .tableId = 1, .bet = bet,
                                  .seats = {{me, won - fee, true, won}, {other, -won, true, 0}}, .fee = fee};
        ASSERT_TRUE(portal.accounts().settle(s)) << portal.accounts().error().toStdString();
    }
    // Without an answer it records a failure and returns a frame with result -1, which no test
    // expects, so the caller can go on without touching an empty optional.
    RawClient::Frame ask(quint8 code, const QJsonObject& body)
    {
        lan.send(code, QJsonDocument(body).toJson(QJsonDocument::Compact));
        const std::optional<RawClient::Frame> answer = lan.await(false, code);
        EXPECT_TRUE(answer) << "no answer to " << int(code);
        return answer.value_or(RawClient::Frame{false, code, -1, {}});
    }
    // Asks for the list anew on each call, so it shows the state after the latest claim. A zone
    // without a row gives an empty object, whose status also reads as 0; isEmpty() tells the two
    // apart.
    QJsonObject item(quint8 list, qint32 zone)
    {
        for (const QJsonValue& row : ask(list, {}).body.value("data").toArray())
            if (row.toObject().value("zoneId").toInt() == zone)
                return row.toObject();
        return {};
    }
    void expectWhole()
    {
        // Neither check is fatal, so the second audit reports even when the first one fails.
        EXPECT_EQ(portal.accounts().audit(), QString());
        EXPECT_EQ(portal.accounts().auditPayments(), QString());
    }
};

TEST_F(PortalRewardsTest, TodaysWinFillsTheMissionWhichIsBookedOnceThenListedNoMore)
{
    EXPECT_EQ(item(missions, roulette).value("status").toInt(), 0);
    EXPECT_EQ(ask(missionBonus, {{"id", roulette}}).result, 26) << "not reached yet";
    win(roulette);
    const QJsonObject mission = item(missions, roulette);
    EXPECT_EQ(mission.value("desc").toString(), QStringLiteral("Thắng 1 ván game Roulette"));
    EXPECT_EQ(mission.value("actual").toInt(), 1);
    EXPECT_EQ(mission.value("status").toInt(), 1);
    // Read after the win, which has already credited Lan with her gain less the fee; only the
    // mission's gold may come on top.
    const qint64 before = gold("lan");

    const RawClient::Frame claimed = ask(missionBonus, {{"id", mission.value("id").toInt()}});
    EXPECT_EQ(claimed.result, 0);
    EXPECT_EQ(claimed.body.value("gold").toInteger(), PortalRewards::missionGold);
    const std::optional<RawClient::Frame> money = lan.await(true, moneyNotice);
    ASSERT_TRUE(money);
    // The notice carries the new balance, not the sum credited.
    EXPECT_EQ(money->body.value("total").toInteger(), before + PortalRewards::missionGold);
    EXPECT_EQ(gold("lan"), before + PortalRewards::missionGold);

    // The claimed mission leaves the list, yet its id is still known as paid: 27, not the 26 of an
    // id that never existed.
    EXPECT_EQ(ask(missionBonus, {{"id", mission.value("id").toInt()}}).result, 27);
    EXPECT_TRUE(item(missions, roulette).isEmpty());
    EXPECT_EQ(ask(missionBonus, {{"id", 9999}}).result, 26);
    // The text begins with the id just claimed. Reading only its leading digits would give 36 and
    // the answer 27; 26 shows that the whole value was refused.
    EXPECT_EQ(ask(missionBonus, {{"id", "36; DROP TABLE ledger"}}).result, 26);
    EXPECT_EQ(gold("lan"), before + PortalRewards::missionGold);
    expectWhole();
}

TEST_F(PortalRewardsTest, AnAchievementsNextTierComesOnceItsFirstIsClaimed)
{
    // Wins exactly the first tier's target, so the tier is reached by the last match and the next
    // one is still open.
    for (int i = 0; i < PortalRewards::tierTargets[0]; ++i)
        win(tienLen);
    const QJsonObject first = item(achievements, tienLen);
    EXPECT_EQ(first.value("desc").toString(), QStringLiteral("Thắng 10 ván game Tiến Lên Miền Nam"));
    EXPECT_EQ(first.value("status").toInt(), 1);
    EXPECT_EQ(ask(achievementBonus, {{"id", first.value("id").toInt()}}).result, 0);
    EXPECT_EQ(ask(achievementBonus, {{"id", first.value("id").toInt()}}).result, 27);
    const QJsonObject next = item(achievements, tienLen);
    EXPECT_EQ(next.value("target").toInt(), PortalRewards::tierTargets[1]);
    EXPECT_EQ(next.value("status").toInt(), 0);
    // The second tier has its own id: it answers 26, not reached, where the first tier's id
    // answers 27.
    EXPECT_EQ(ask(achievementBonus, {{"id", next.value("id").toInt()}}).result, 26);
    // A mission is not an achievement: the same win today pays under its own kind.
    EXPECT_EQ(ask(missionBonus, {{"id", tienLen}}).result, 0);
    expectWhole();
}

TEST_F(PortalRewardsTest, TheCalendarOpensTheChestsItsLoginDaysReachOnceEach)
{
    // Pins the clock, so the day keys below do not depend on when the test runs. November has 30
    // days, which makes the 30 logins marked further down a whole month.
    portal.rewards().now = [] { return QDateTime(QDate(2026, 11, 20), QTime(12, 0)); };
    ASSERT_TRUE(portal.rewards().markLogins("lan", 5));
    const QJsonObject stats = ask(loginStats, {}).body;
    EXPECT_EQ(stats.value("login_stats").toObject().keys(),
              (QStringList{"2026-11-01", "2026-11-02", "2026-11-03", "2026-11-04", "2026-11-05"}));
    // Five days already reach this chest, but the flag turns to 1 only by a claim.
    EXPECT_EQ(stats.value("claimed").toObject().value("2").toInt(), 0);

    struct Case {
        const char* key;
        int result;
    } const claims[] = {{"2", 0}, {"5", 0}, {"2", 27}, {"10", 26}, {"all", 26}, {"7", 26}};
    // The order of the claims matters: the second "2" is a repeat only because the first was paid.
    // Of the six claims two pay, so the balance must rise by the first two chests' gold and
    // nothing else.
    const qint64 before = gold("lan");
    for (const Case& c : claims)
        EXPECT_EQ(ask(claimStreak, {{"type", 0}, {"value", c.key}}).result, c.result) << c.key;
    EXPECT_EQ(gold("lan"), before + PortalRewards::streakGold[0] + PortalRewards::streakGold[1]);
    const QJsonObject claimed = ask(loginStats, {}).body.value("claimed").toObject();
    EXPECT_EQ(claimed.value("2").toInt(), 1);
    EXPECT_EQ(claimed.value("5").toInt(), 1);
    EXPECT_EQ(claimed.value("10").toInt(), 0);
    // Every day of the month opens the last chest.
    ASSERT_TRUE(portal.rewards().markLogins("lan", 30));
    EXPECT_EQ(ask(claimStreak, {{"type", 0}, {"value", "all"}}).result, 0);
    expectWhole();
}

TEST_F(PortalRewardsTest, TheWheelSpendsAFreeTicketFirstAndBooksItsPrizeWithIt)
{
    // One free and one paid ticket: enough for two spins, so the third finds none.
    ASSERT_EQ(portal.wheel().perform("tickets", {"lan", "1", "1"}), QStringLiteral("ok"));
    const QJsonObject config = ask(wheel, {{"type", 23}}).body.value("data").toObject();
    EXPECT_EQ(config.value("free_ticket").toInt(), 1);
    EXPECT_EQ(config.value("big_circle").toArray().size(), 12);
    EXPECT_EQ(config.value("small_circle").toArray().size(), 12);
    const qint64 before = gold("lan");

    // Slice 3 of the small wheel is x3, slice 3 of the big one 5.000 Xu.
    ASSERT_EQ(portal.wheel().perform("wheel", {"3", "3"}), QStringLiteral("ok"));
    const QJsonObject spun = ask(wheel, {{"type", 202}}).body.value("data").toObject();
    EXPECT_EQ(spun.value("small").toInt(), 3);
    // The two slices multiply: 3 × 5,000 = 15,000. The free ticket falls to 0 while the paid one
    // stays.
    EXPECT_EQ(spun.value("amount").toInteger(), 15'000);
    EXPECT_EQ(spun.value("new_gold").toInteger(), before + 15'000);
    EXPECT_EQ(spun.value("new_free_ticket").toInt(), 0);
    EXPECT_EQ(spun.value("new_ticket").toInt(), 1);
    ASSERT_TRUE(lan.await(true, moneyNotice));
    const std::optional<RawClient::Frame> count = lan.await(true, ticketNotice);
    ASSERT_TRUE(count);
    // The notice counts what is left of both kinds: 0 free + 1 paid.
    EXPECT_EQ(count->body.value("tickets").toInt(), 1);

    // A card slice pays no Xu: its message says so, the paid ticket goes.
    ASSERT_EQ(portal.wheel().perform("wheel", {"0", "1"}), QStringLiteral("ok"));
    const QJsonObject card = ask(wheel, {{"type", 202}}).body.value("data").toObject();
    EXPECT_TRUE(card.value("message").toString().contains(QStringLiteral("thẻ cào")));
    EXPECT_EQ(card.value("amount").toInteger(), 0);
    EXPECT_EQ(card.value("new_ticket").toInt(), 0);

    // With no ticket left the request is still answered, but without `data`. The balance below
    // then shows that neither the card nor this spin moved any gold.
    const RawClient::Frame none = ask(wheel, {{"type", 202}});
    EXPECT_FALSE(none.body.contains("data"));
    EXPECT_EQ(gold("lan"), before + 15'000);
    EXPECT_EQ(ask(wheel, {{"type", 24}}).body.value("type").toInt(), 24);
    // Each wheel has 12 slices counted from 0, so 12 is the first number out of range.
    EXPECT_EQ(portal.wheel().perform("wheel", {"12", "0"}), QStringLiteral("fail: wheel SMALL BIG, each 0 to 11"));
    expectWhole();
}

TEST_F(PortalRewardsTest, TheFreeTicketComesOnceADay)
{
    portal.wheel().signedIn("lan", "2026-11-20");
    portal.wheel().signedIn("lan", "2026-11-20");
    EXPECT_EQ(portal.accounts().ticketsOf(me).free, 1);
    // A new day adds to the unused ticket instead of resetting the count to one.
    portal.wheel().signedIn("lan", "2026-11-21");
    EXPECT_EQ(portal.accounts().ticketsOf(me).free, 2);
}
}  // namespace

TEST_F(PortalRewardsTest, AGiftByMailIsBookedOnceByTheMailAndStaysAPlainMail)
{
    // The two hooks below hold this store by reference, so gifts can be claimed only while this
    // test's body runs.
    SocialBook mailboxes(dir.filePath(QStringLiteral("mailboxes.db")));
    ASSERT_TRUE(mailboxes.isOpen());
    portal.rewards().giftOf = [&mailboxes](qint32 account, qint64 mail) { return mailboxes.giftOf(account, mail); };
    portal.rewards().giftTaken = [&mailboxes](qint32 account, qint64 mail) { mailboxes.giftTaken(account, mail); };
    const qint64 gift = mailboxes.postGift({.ownerId = me, .title = QStringLiteral("Quà"), .content = QStringLiteral("Tặng bạn")},
                                           25'000);
    const qint64 minhs = mailboxes.postGift({.ownerId = other, .title = QStringLiteral("Quà")}, 25'000);
    // postGift returns 0 for a gift it refuses, so both ids must differ from 0.
    ASSERT_TRUE(gift && minhs);
    EXPECT_EQ(mailboxes.postGift({.ownerId = me}, 0), 0) << "a gift holds some gold";
    const qint64 before = gold("lan");

    // Gifts share the calendar's message: type 0 claims a chest, type 1 a mail's gift. The
    // refusals come before the paying claim, while the gift is still there to be taken, so their
    // 26 cannot be due to an earlier payment.
    struct Case {
        QJsonValue type, value;
        int result;
    } const claims[] = {
        {1, QString::number(minhs), 26},  // another's gift
        {1, QStringLiteral("1 OR 1=1"), 26},
        {2, QString::number(gift), 26},  // no such kind of claim
        {1, QString::number(gift), 0},
        {1, QString::number(gift), 27},
    };
    for (const Case& c : claims)
        EXPECT_EQ(ask(claimStreak, {{"type", c.type}, {"value", c.value}}).result, c.result) << c.value.toString().toStdString();
    EXPECT_EQ(gold("lan"), before + 25'000);
    const std::optional<RawClient::Frame> money = lan.await(true, moneyNotice);
    ASSERT_TRUE(money);
    EXPECT_EQ(money->body.value("total").toInteger(), before + 25'000);
    const QList<SocialBook::Mail> box = mailboxes.mailsOf(me);
    // One mail only: the gift of 0 gold left nothing in the box.
    ASSERT_EQ(box.size(), 1);
    EXPECT_EQ(box[0].type, SocialBook::systemMail);
    EXPECT_EQ(box[0].status, 1);
    // Lan's refused claim left Minh's gift whole.
    EXPECT_EQ(mailboxes.giftOf(other, minhs), 25'000);
    expectWhole();
}
