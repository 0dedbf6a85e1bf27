/*
 * Checks the size and card limits put on a notice before a table acts on it. The first test hands
 * JSON trees straight to NoticeBounds, game by game. The second sends packed START_MATCH notices
 * through the client to an open table, and expects a refused deal to leave no trace and a good one
 * to work right after.
 */
#include "LogCapture.h"
#include "NoticeBounds.h"
#include "TableFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Takes doubles, as JSON numbers are, so that a case can hold half a rank or a value far outside
// the range of a card.
QJsonObject card(double rank, double suit) { return {{"card", rank}, {"face", suit}}; }

// The cards are valid at any length, with ranks 1 to 13 and suits 0 to 3, so a refused list fails
// by its length alone. The 14th card (i = 13) is rank 1, suit 1, and the first 52 are distinct.
QJsonArray cards(int n)
{
    QJsonArray list;
    for (int i = 0; i < n; ++i)
        list.append(card(i % 13 + 1, i % 4));
    return list;
}

// Repeats one row n times. The default row is a history entry whose "face" is an array, unlike a
// card's, where it is the suit number.
QJsonArray rows(int n, const QJsonValue& row = QJsonObject{{"face", QJsonArray{1, 2}}})
{
    QJsonArray list;
    for (int i = 0; i < n; ++i)
        list.append(row);
    return list;
}

// A fault that tests false means that the tree was accepted.
bool fits(LobbyId lobby, const QJsonObject& tree) { return !NoticeBounds::fault(tree, NoticeBounds::of(lobby)); }
}  // namespace

TEST(NoticeBounds, EachListMustFitItsGameAndEveryCardBeACard)
{
    struct Case {
        const char* what;
        LobbyId lobby;
        QJsonObject tree;
        bool fits;
    };
    // Keeps the hand two levels down, under "extra", so the check has to walk the tree and not
    // just its top-level keys.
    const QJsonObject user13{{"id", 7}, {"extra", QJsonObject{{"cards", cards(13)}}}};
    // Limits are tried on both sides where they matter: 13 cards pass at TLMNDL and 14 fail, 30
    // history rows pass and 101 fail. Ranks 1 to 14 and suits 0 to 3 are cards, and -1 with -1 is
    // the hidden one. The same nested 13-card hand passes at MAUBINH and fails at BACAY, so the
    // limit follows the lobby at any depth.
    const Case cases[]{
        {"a Tiến Lên hand", LobbyId::TLMNDL, {{"cards", cards(13)}}, true},
        {"a card past it", LobbyId::TLMNDL, {{"cards", cards(14)}}, false},
        {"a Sâm hand of 10", LobbyId::SAM_SOLO, {{"cards", cards(10)}}, true},
        {"Sâm's 11", LobbyId::SAM, {{"cards", cards(11)}}, false},
        {"Liêng's three", LobbyId::LIENG, {{"cards", cards(3)}}, true},
        {"a fourth at Ba Cây", LobbyId::BACAY_GA, {{"cards", cards(4)}}, false},
        {"Poker's board", LobbyId::POKER, {{"common_cards", cards(5)}}, true},
        {"a sixth on it", LobbyId::POKER, {{"common_cards", cards(6)}}, false},
        {"every hand shown at the end", LobbyId::MAUBINH, {{"users", rows(4, user13)}}, true},
        {"a hand deep in a player's record", LobbyId::BACAY,
         {{"users", QJsonArray{QJsonObject{{"extra", QJsonObject{{"cards", cards(13)}}}}}}}, false},
        {"ten players at a card table", LobbyId::XIDACH, {{"users", rows(10, QJsonObject{{"id", 1}})}}, false},
        {"the hidden card", LobbyId::BACAY, {{"cards", QJsonArray{card(-1, -1), card(1, 0), card(14, 3)}}}, true},
        {"rank 0", LobbyId::TLMNDL, {{"cards", QJsonArray{card(0, 0)}}}, false},
        {"rank -3", LobbyId::TLMNDL, {{"cards", QJsonArray{card(-3, 1)}}}, false},
        {"the least 64-bit rank", LobbyId::TLMNDL, {{"cards", QJsonArray{card(-9223372036854775807.0 - 1, 0)}}}, false},
        {"rank 15", LobbyId::PHOM, {{"cards", QJsonArray{card(15, 0)}}}, false},
        {"suit 4", LobbyId::PHOM, {{"cards", QJsonArray{card(3, 4)}}}, false},
        {"half a rank", LobbyId::PHOM, {{"cards", QJsonArray{card(2.5, 0)}}}, false},
        {"a drawn card out of range", LobbyId::PHOM, {{"userId", 7}, {"card", card(99, 0)}}, false},
        {"melds of cards", LobbyId::PHOM_SOLO, {{"suites", QJsonArray{cards(3), cards(4)}}}, true},
        {"a dealer table's history", LobbyId::XOCDIA, {{"history", rows(30)}}, true},
        {"a history past a table's worth", LobbyId::XOCDIA, {{"history", rows(101)}}, false},
        {"a card at a dealer table", LobbyId::TAIXIU2, {{"cards", cards(1)}}, false},
        {"the dealer room's players", LobbyId::BAUCUA, {{"users", rows(60, QJsonObject{{"id", 1}})}}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fits(c.lobby, c.tree), c.fits) << c.what;
}

namespace {
// Opens real tables and deals to them through the client's notify entry.
class HostileDeal : public TableFixture {
protected:
    HostileDeal()
    {
        // Set in the constructor, which gtest runs before SetUp and the test body, so the PHOM and
        // LIENG managers are known by the time a table opens.
        templates = R"(GameTemplate { name: "PHOM_GameManager"; manager: Component { CardGameManager {} } },
            GameTemplate { name: "LIENG_GameManager"; manager: Component { CardGameManager {} } },)";
    }
    // Sends the hand as compact JSON text packed into one value, then runs a step so that its
    // effects can be read.
    void deal(const QJsonArray& hand)
    {
        const QByteArray json = QJsonDocument(QJsonObject{{"cards", hand}}).toJson(QJsonDocument::Compact);
        client.OnNotify(WarpNotifyTypeCode::START_MATCH, KivoMessagePack::SerializeObject(json));
        step();
    }
};
}  // namespace

TEST_F(HostileDeal, AnAbsurdDealIsRefusedWholeAtEveryCardTableAndTheNextDealIsDealt)
{
    struct Table {
        qint32 lobby;
        const char* code;
        int hand;
    };
    const Table tables[]{{7, "TLMNDL", 13}, {16, "SAM", 10}, {9, "PHOM", 10},   {13, "MAUBINH", 13},
                         {11, "BACAY", 3},  {15, "LIENG", 3}, {34, "XIDACH", 2}, {35, "POKER", 2}};
    // Two good cards come before the bad one, so a check that looked only at the head of the list
    // would let this hand through.
    QJsonArray badCode = cards(2);
    badCode.append(card(-9223372036854775807.0 - 1, 0));
    for (const Table& t : tables) {
        SCOPED_TRACE(t.code);
        openTable(t.lobby, t.code, {player(7, 1)});
        // Counted after the table opens, so that cards made by the opening are not blamed on the
        // refused deals.
        const int made = manager()->pool()->size();
        {
            // The capture lives in its own block, so it sees the two refusals and not the good
            // deal that follows.
            const LogCapture log;
            deal(cards(1000));
            deal(badCode);
            EXPECT_EQ(log.count("notice 6 of "), 2) << "each refusal names the code and the size";
        }
        EXPECT_TRUE(manager()->cardsOnHand.isEmpty());
        EXPECT_EQ(manager()->pool()->size(), made) << "no card was made for them";
        EXPECT_FALSE(PlaceState::isGameStarted) << "the table stays as it was";
        // Sent to the same table without reopening it, which shows that a refusal does not block
        // later deals.
        deal(cards(t.hand));
        EXPECT_EQ(manager()->cardsOnHand.size(), t.hand);
        EXPECT_TRUE(PlaceState::isGameStarted);
        // PlaceState is static and outlives the table, so the flag is put back before the next
        // round expects it to be false.
        PlaceState::isGameStarted = false;
    }
}
