#include "RawClient.h"

#include "MatchSettlement.h"

#include <QJsonArray>

// The rankings as the portal reads them from its book: who gained what, in
// which week, by balance and by matches, over the wire and after a restart.
namespace {
constexpr quint8 topRank = 120, topWinners = 116, topGold = 89, topLevel = 84, topLevelByGame = 62;
constexpr qint32 tienLen = 9;

QDateTime local(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

TEST(PortalRankingsWeek, BoundsFromMondayMidnight)
{
    struct Case {
        QDateTime now;
        bool lastWeek;
        QDateTime from, to;
    } const cases[] = {
        // Sunday 23:59 still belongs to the week that began six days before.
        {local(2026, 12, 27, 23, 59), false, local(2026, 12, 21, 0, 0), local(2026, 12, 27, 23, 59)},
        {local(2026, 12, 27, 23, 59), true, local(2026, 12, 14, 0, 0), local(2026, 12, 21, 0, 0)},
        // Monday 00:00 opens a new week, and the one just ended becomes last week.
        {local(2026, 12, 28, 0, 0), false, local(2026, 12, 28, 0, 0), local(2026, 12, 28, 0, 0)},
        {local(2026, 12, 28, 0, 0), true, local(2026, 12, 21, 0, 0), local(2026, 12, 28, 0, 0)},
        // Across a year's end.
        {local(2027, 1, 1, 12, 0), false, local(2026, 12, 28, 0, 0), local(2027, 1, 1, 12, 0)},
    };
    for (const Case& c : cases) {
        const auto [from, to] = PortalRankings::weekOf(c.now, c.lastWeek);
        EXPECT_EQ(from, c.from) << c.now.toString().toStdString() << " last week " << c.lastWeek;
        EXPECT_EQ(to, c.to) << c.now.toString().toStdString() << " last week " << c.lastWeek;
    }
}

class PortalRankingsTest : public HostilePortalFixture {
protected:
    RawClient minh;

    qint32 account(const QString& name)
    {
        const auto made = portal.accounts().create(name, QStringLiteral("Hoa-Sen 42#"), name, 100'000);
        return made ? made->id : 0;
    }
    static constexpr qint64 bet = 100;
    static qint64 net(qint64 won) { return won - MatchSettlement::feeOn(won, bet); }
    /// A match in `lobby`: the winner takes `won` from the loser, the house its fee on it.
    void match(qint32 winner, qint32 loser, qint64 won, qint32 lobby = tienLen, bool loserOnBook = true)
    {
        const qint64 fee = MatchSettlement::feeOn(won, bet);
        AccountBook::Settlement s{.lobbyId = lobby, .tableId = 1, .bet = bet,
                                  .seats = {{winner, won - fee, true, won}, {loser, -won, loserOnBook, 0}}, .fee = fee};
        ASSERT_TRUE(portal.accounts().settle(s)) << portal.accounts().error().toStdString();
    }
    QJsonObject ask(quint8 code, const QByteArray& json)
    {
        minh.send(code, json);
        const std::optional<RawClient::Frame> answer = minh.await(false, code);
        EXPECT_TRUE(answer);
        EXPECT_EQ(answer ? answer->result : -1, 0);
        return answer ? answer->body : QJsonObject{};
    }
    static QStringList names(const QJsonArray& rows, const char* key)
    {
        QStringList list;
        for (const QJsonValue& row : rows)
            list.append(row.toObject().value(QLatin1String(key)).toString());
        return list;
    }
};

TEST_F(PortalRankingsTest, LifetimeGainsRankAccountsOnlyWithTiesByIdAndTheAskerOutsideTheTwenty)
{
    player(minh, "minh", 100'000);
    const qint32 me = portal.accounts().find("minh")->id;
    const qint32 loser = account("thua");
    QList<qint32> others;
    for (int i = 0; i < 21; ++i)
        others.append(account(QStringLiteral("p%1").arg(i, 2, 10, QChar('0'))));
    // p00 and p01 tie at the top: the older account stands first. The rest gain less and less.
    match(others[1], loser, 5000);
    match(others[0], loser, 5000);
    for (int i = 2; i < 21; ++i)
        match(others[i], loser, 3000 - i * 100);
    // Minh gains least of all; a loss counts for nothing, and a bot's seat is no account.
    match(me, loser, 200);
    match(loser, me, 100);
    match(me, 0, 50, tienLen, false);

    const QJsonObject reply = ask(topRank, R"({"type":7,"max_num":20,"segment":0})");
    EXPECT_TRUE(reply.value("success").toBool());
    EXPECT_EQ(reply.value("type").toInt(), 7);
    const QJsonObject data = reply.value("data").toObject();
    const QJsonArray users = data.value("users").toArray();
    ASSERT_EQ(users.size(), 20);
    EXPECT_EQ(names(users, "fullname").mid(0, 3), (QStringList{"p00", "p01", "p02"}));
    EXPECT_EQ(users[0].toObject().value("totalGold").toInteger(), net(5000));
    EXPECT_EQ(users[0].toObject().value("position").toInt(), 1);
    EXPECT_EQ(users[1].toObject().value("position").toInt(), 2);
    EXPECT_EQ(users[0].toObject().value("userId").toInt(), others[0]);
    // Twenty-one others gained more than Minh, who stands 22nd with his two wins after the fee.
    EXPECT_EQ(data.value("userRank").toInt(), 22);
    EXPECT_EQ(data.value("userGold").toInteger(), net(200) + net(50));

    // A week from now, this week has nobody and last week holds everybody.
    const QDateTime later = QDateTime::currentDateTime().addDays(7);
    portal.rankings().now = [later] { return later; };
    const QJsonObject thisWeek = ask(topRank, R"({"type":4,"max_num":20,"segment":0,"last_week":false})");
    EXPECT_EQ(thisWeek.value("type").toInt(), 4);
    EXPECT_TRUE(thisWeek.value("data").toObject().value("users").toArray().isEmpty());
    EXPECT_EQ(thisWeek.value("data").toObject().value("userRank").toInt(), -1);
    const QJsonObject lastWeek = ask(topRank, R"({"type":4,"max_num":20,"segment":0,"last_week":true})");
    EXPECT_EQ(lastWeek.value("data").toObject().value("userRank").toInt(), 22);
    expectBookWhole();
}

TEST_F(PortalRankingsTest, WinnersBalancesAndLevelsAndTheyOutliveARestart)
{
    player(minh, "minh", 100'000);
    const qint32 me = portal.accounts().find("minh")->id;
    const qint32 lan = account("lan");
    match(lan, me, 1000);
    match(lan, me, 1000);
    match(me, lan, 500, 5);

    const QJsonArray winners = ask(topWinners, R"({"type":1})").value("data").toArray();
    EXPECT_EQ(names(winners, "user_name"), (QStringList{"lan", "minh"}));
    EXPECT_EQ(winners[0].toObject().value("total_gold").toInteger(), 2 * net(1000));

    const QJsonObject richest = ask(topGold, R"({"id":1})");
    EXPECT_EQ(names(richest.value("topUsers").toArray(), "displayName"), (QStringList{"lan", "minh"}));
    EXPECT_EQ(richest.value("myPosition").toObject().value("position").toInt(), 2);
    EXPECT_EQ(richest.value("myPosition").toObject().value("gold").toInteger(), 100'000 - 2000 + net(500));

    // Lan: two wins and a loss, 3 × 10 + 2 × 10 = 50. Minh: one win, two losses, 40.
    const QJsonObject all = ask(topLevel, "{}");
    const QJsonObject first = all.value("topUsers").toArray()[0].toObject();
    EXPECT_EQ(first.value("displayName").toString(), "lan");
    EXPECT_EQ(first.value("exp").toInt(), 50);
    EXPECT_EQ(first.value("level").toInt(), 1);
    EXPECT_EQ(first.value("target").toInt(), 100);
    const QJsonArray archs = first.value("archs").toArray();
    ASSERT_EQ(archs.size(), 3);
    EXPECT_EQ(archs[0].toObject().value("actual").toInt(), 2);
    EXPECT_EQ(archs[1].toObject().value("actual").toInt(), 1);
    EXPECT_EQ(all.value("myPosition").toObject().value("exp").toInt(), 40);
    // In Tiến Lên alone Minh has only lost.
    const QJsonObject game = ask(topLevelByGame, R"({"zone_id":9})");
    EXPECT_EQ(game.value("myPosition").toObject().value("exp").toInt(), 20);
    minh.send(topLevelByGame, R"({"zone_id":12345})");
    EXPECT_NE(minh.await(false, topLevelByGame)->result, 0);

    const QList<AccountBook::Ranked> before = portal.accounts().gainsRanking();
    AccountBook reopened(dir.filePath(QStringLiteral("portal/accounts.sqlite")), 1000);
    const QList<AccountBook::Ranked> after = reopened.gainsRanking();
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i)
        EXPECT_EQ(std::tie(after[i].accountId, after[i].amount), std::tie(before[i].accountId, before[i].amount));
    expectBookWhole();
}

}  // namespace
