/*
 * Plays Tiến Lên and Sâm at a whole table, from the client's events to what the player sees. A
 * test opens a table by its game code, raises events such as a deal, a play or an end, and lets
 * frames pass with step or run. It then reads back the floating words, the buttons, the seats'
 * rings and the cards on the board. The frames between raising and reading matter, since the
 * checks look at the scene and not at the messages. The fixture's helpers build the start and end
 * messages so that a test states only what differs.
 */
#include "../../../table/TableFixture.h"
#include "InGameUI.h"
#include "PlayerView.h"
#include "TextEffext.h"
#include "card/sam/SAM_GameManager.h"
#include "card/tienlen/TLMN_GameManager.h"

namespace {
/// The framework's table with the Tiến Lên and Sâm controllers.
class SheddingTables : public TableFixture {
protected:
    // The constructor runs before any test body, so both strings are filled in by the time
    // openTable is called.
    SheddingTables()
    {
        imports = QStringLiteral("import Halvex.Games");
        // Each entry ends in a comma: this is a piece of a list, and a further controller is added
        // in the same form.
        templates = QStringLiteral(
            "GameTemplate { name: \"TLMNDL_GameManager\"; manager: Component { TLMN_GameManager {} } },"
            "GameTemplate { name: \"SAM_GameManager\"; manager: Component { SAM_GameManager {} } },");
    }
    QStringList shownButtons() const { return table->cardGameUI->GetCurrentBtnState(); }
    // Suits run from 0 up to count - 1, so ofRank(8, 4) is the four eights. A count above 4 would
    // make cards of no suit.
    static QList<CardData> ofRank(qint32 rank, int count)
    {
        QList<CardData> cards;
        for (qint32 suit = 0; suit < count; ++suit)
            cards << CardData(rank, suit);
        return cards;
    }
    // The start goes out as packed bytes, so the hand passes through decoding before the manager
    // gets it. Only the cards are set; the other fields keep their defaults.
    void deal(const QList<CardData>& hand)
    {
        TurnData start;
        start.cards = hand;
        client.OnStartMatch.raise(KivoMessagePack::SerializeObject(start));
        step(2);
    }
    // The balance is derived from the change, 50'000 plus it, so a test can tell the gold a seat
    // took from the end: a loss of 13'000 leaves 37'000.
    static UserData result(qint32 id, qint64 change, QList<CardData> left = {}, bool isPlayer = true)
    {
        UserData user = player(id, 0);
        user.chipChange = change;
        user.gold = 50'000 + change;
        user.isPlayer = isPlayer;
        user.extra.cards = std::move(left);
        return user;
    }
    // Whoever is missing from users counts as not having played, which several tests rely on.
    void end(qint32 reason, qint32 specialty, const QList<UserData>& users)
    {
        CardEndMatchData data;
        data.reason = reason;
        data.specialty = specialty;
        data.users = users;
        client.OnEndMatch.raise(KivoMessagePack::SerializeObject(data));
        step(2);
    }
};
}  // namespace

TEST_F(SheddingTables, ACallRisesOnlyOverAnEarlierPlayOfTheSeries)
{
    openTable(7, QStringLiteral("TLMNDL"), {player(7, 1), player(8, 2)});
    ASSERT_TRUE(qobject_cast<TLMN_GameManager*>(manager()));
    client.OnSubmitTurn.raise(turn(7, ofRank(8, 4)));
    step(2);
    EXPECT_TRUE(floatingWords().isEmpty()) << "a four that opens a series is no call";
    client.OnSubmitTurn.raise(turn(8, ofRank(9, 4)));
    step(2);
    EXPECT_EQ(floatingWords(), QStringList{"TỨ QUÝ"});
    // Lets the first call fade, or the check for no words below would still find it.
    run(3s);
    // The last argument marks the turn as opening a new series; the four tens then have no earlier
    // play to beat.
    client.OnSetTurn.raise(turn(7, {}, true));
    client.OnSubmitTurn.raise(turn(7, ofRank(10, 4)));
    step(2);
    EXPECT_TRUE(floatingWords().isEmpty()) << "a new series forgets the last play";
}

TEST_F(SheddingTables, TheThreeOfSpadesNoticesFloatAtTheSeatsTheyName)
{
    openTable(7, QStringLiteral("TLMNDL"), {player(7, 1), player(8, 2)});
    // No hand is dealt in this test, so the seats are marked as playing by hand before the notices
    // come.
    seatOf(ownId)->userData()->isPlayer = true;
    seatOf(7)->userData()->isPlayer = true;
    client.OnDut3Bich.raise(ownId);
    step(2);
    EXPECT_EQ(floatingWords(), (QStringList{"ĐÚT 3 BÍCH", "ĐÚT 3 BÍCH"})) << "at the centre and at his own avatar";
    run(3s);
    client.OnDut3Bich.raise(7);
    step(2);
    EXPECT_EQ(floatingWords(), QStringList{"ĐÚT 3 BÍCH"});
    run(3s);
    client.OnThoi3Bich.raise(404, 405);
    step(2);
    EXPECT_TRUE(floatingWords().isEmpty()) << "nobody of those sits here";
    client.OnThoi3Bich.raise(8, ownId);
    step(2);
    EXPECT_EQ(floatingWords(), (QStringList{"THỐI 3 BÍCH", "CỨU LÀNG"}));
    // Where the seats' end words stand, over neither face.
    run(1s);
    for (const auto& [text, plate] : floatingPlates())
        for (const qint32 id : {qint32(8), ownId}) {
            const QQuickItem* face = seatOf(id)->avatarView->imageAvatar;
            // The face's rectangle starts at 0, 0 in its own coordinates and has to be mapped to
            // the scene before it can be compared with a plate.
            EXPECT_FALSE(plate.intersects(face->mapRectToScene(QRectF(0, 0, face->width(), face->height()))))
                << text.toStdString() << " over the face of " << id;
        }
}

TEST_F(SheddingTables, TheEndShowsTheMoneyTurnsTheHandsUpAndStopsEveryRing)
{
    openTable(7, QStringLiteral("TLMNDL"), {player(7, 1), player(8, 2), player(9, 3)});
    deal(ofRank(3, 1));
    // All four rings are started by hand, so finding them stopped afterwards is the work of the
    // end.
    for (const qint32 id : {ownId, 7, 8, 9})
        seatOf(id)->SetTurn(true, 30, 30);
    // One of the four sat out the match: not listed, his ring stops all the same.
    end(0, 0, {result(ownId, 24'700), result(7, -13'000, {CardData(5, 1), CardData(6, 2)}), result(8, -13'000)});
    const QStringList words = floatingWords();
    EXPECT_TRUE(words.contains("Thắng +24.700 Xu")) << words.join(", ").toStdString();
    // Seats 7 and 8 lost the same amount; seat 9 is not in the results and adds no third word.
    EXPECT_EQ(words.count("Thua -13.000 Xu"), 2);
    for (const qint32 id : {ownId, 7, 8, 9})
        EXPECT_FALSE(seatOf(id)->isTurn) << id;
    // The board is keyed by rank and suit: CardData(5, 1) lies under 5_1.
    EXPECT_TRUE(manager()->cardsOnBoard.contains("5_1")) << "a loser's cards turn up at his seat";
    EXPECT_EQ(seatOf(7)->userData()->gold, 37'000) << "the seat takes the balance the end names";
    EXPECT_EQ(shownButtons(), QStringList{"invite_btn"}) << "three of four seats played";
}

TEST_F(SheddingTables, AFullTableForTwoOffersNoInvitationAndALoneSurvivorStops)
{
    openTable(25, QStringLiteral("TLMNDL_SOLO"), {player(7, 1)});
    EXPECT_EQ(table->maxPlayerInGame(), 2);
    // Both of the two seats are in the results, so there is nobody left to invite.
    end(0, 0, {result(ownId, 12'350), result(7, -13'000)});
    EXPECT_TRUE(shownButtons().isEmpty());
    // The room's state follows the end where the table keeps one.
    GameBase::isOldVersion = false;
    // The flag is static and outlives the test, so it is set back to true at the end. While it is
    // false, an end that lists one user leaves the room at STOP and one that lists two leaves it
    // at WAIT.
    end(0, 0, {result(ownId, 0)});
    EXPECT_EQ(IGUIM::GetRoomData()->state, static_cast<qint32>(CardRoomState::STOP));
    end(0, 0, {result(ownId, 1900), result(7, -2000)});
    EXPECT_EQ(IGUIM::GetRoomData()->state, static_cast<qint32>(CardRoomState::WAIT));
    GameBase::isOldVersion = true;
}

TEST_F(SheddingTables, SamOpensTheDeclarationWindowAndItsNoticesCloseIt)
{
    openTable(16, QStringLiteral("SAM"), {player(7, 1), player(8, 2)});
    ASSERT_TRUE(qobject_cast<SAM_GameManager*>(manager()));
    // Four threes, four fours and two fives: the ten cards of a Sâm hand.
    deal(ofRank(3, 4) + ofRank(4, 4) + ofRank(5, 2));
    EXPECT_EQ(shownButtons(), (QStringList{"SAM_bao_btn", "SAM_huy_btn"}));
    for (const qint32 id : {ownId, 7, 8})
        EXPECT_TRUE(seatOf(id)->isTurn) << "every ring runs while anyone may declare";
    client.OnCancelTurn.raise(turn(7));
    step();
    EXPECT_EQ(action(7), "Hủy báo");
    EXPECT_EQ(shownButtons().size(), 2) << "another's decline leaves the player his choice";
    client.OnCancelTurn.raise(turn(ownId));
    step();
    EXPECT_TRUE(shownButtons().isEmpty()) << "his own decline takes both away";

    // A fresh deal, so the declaration meets a new window and not the one his decline has just
    // emptied.
    deal(ofRank(6, 4) + ofRank(7, 4) + ofRank(9, 2));
    client.OnRequestTurn.raise(turn(8));
    client.OnRedAlert.raise(turn(7));
    step(2);
    EXPECT_TRUE(shownButtons().isEmpty()) << "any declaration ends the window";
    EXPECT_EQ(floatingWords(), (QStringList{"Báo sâm", "Báo 1"}));
}

TEST_F(SheddingTables, SamsDeclarerOutUntouchedRainsCoinsForHimAndStopsTheRings)
{
    openTable(27, QStringLiteral("SAM_SOLO"), {player(7, 2)});
    deal(ofRank(3, 4) + ofRank(4, 4) + ofRank(5, 2));
    // The specialty is read from the third row of the style's words instead of being written out.
    // Reordering that table changes which end is played here, and the words expected below hold
    // only for the row of Thắng sâm.
    end(0, SAM_GameManager::samStyle().words[2].specialty, {result(ownId, 19'000), result(7, -20'000, {CardData(9, 0)})});
    // His own win is floated twice, at his cards and at the centre; the third word is the loser's.
    EXPECT_EQ(floatingWords(), (QStringList{"Thắng sâm +19.000 Xu", "Thắng sâm +19.000 Xu", "thua -20.000 Xu"}));
    EXPECT_EQ(shownRains(), 1);
    EXPECT_FALSE(seatOf(7)->isTurn);
    EXPECT_FALSE(seatOf(ownId)->isTurn);
    EXPECT_TRUE(shownButtons().isEmpty()) << "both seats of the table for two played";
}

TEST_F(SheddingTables, EverySeatsEndWordsStayClearOfEveryPlateAndAvatarWhileTheyShow)
{
    constexpr qint32 dealtWin = 2;
    const QList<qint32> seated{ownId, 7, 8, 9};
    // Maps an item's whole area to the scene, so that boxes of items with different parents can be
    // compared.
    const auto sceneBox = [](const QQuickItem* item) { return item->mapRectToScene(QRectF(QPointF(), item->size())); };
    struct Case {
        const char* what;
        qint32 winner;
        bool white;
    };
    // A white win of his own and of each bot, and a plain end won by each seat; the losers' hands shown.
    QList<Case> cases;
    // Four winners with two kinds of end each make eight cases.
    for (const qint32 winner : seated) {
        cases.append({"a white win", winner, true});
        cases.append({"an end", winner, false});
    }
    for (const Case& c : cases) {
        // The table is opened anew for each case, so the boxes measured belong to one end.
        openTable(7, QStringLiteral("TLMNDL"), {player(7, 1), player(8, 2), player(9, 3)});
        deal(ofRank(3, 1));
        if (c.white)
            client.OnWhiteWin.raise(turn(c.winner, ofRank(2, 4)));
        QList<UserData> results;
        // Only losers other than the player show cards. Their rank is 5 + id, so seats 7, 8 and 9
        // hold 12, 13 and 14 and no two share a key on the board.
        for (const qint32 id : seated)
            results << result(id, id == c.winner ? 123'500 : -41'000,
                              id == c.winner || id == ownId ? QList<CardData>{} : ofRank(5 + id, 2));
        end(c.white ? dealtWin : 0, 0, results);
        // Run at two moments of the same end. The cards are still flying at the first, so
        // cardsLanded keeps them out of the comparison until they lie in place.
        const auto clear = [&](const char* when, bool cardsLanded) {
            // The seats' words, not the match's plaque over the middle.
            QList<std::pair<QString, QRectF>> words;
            for (const auto& [text, box] : floatingPlates())
                if (box.height() < 40)
                    words.append({text, box});
            // One word a seat at the least; with fewer, the loops below would pass without
            // comparing much. A failure here leaves the lambda only, and the test goes on.
            ASSERT_GE(words.size(), 4) << c.what << " of " << c.winner << " " << when;
            for (qsizetype i = 0; i < words.size(); ++i) {
                const auto& [text, box] = words[i];
                const std::string said = text.toStdString() + " at " + c.what + " of " + std::to_string(c.winner);
                // Starting at i + 1 compares each pair once and no word with itself.
                for (qsizetype j = i + 1; j < words.size(); ++j)
                    EXPECT_FALSE(box.intersects(words[j].second))
                        << said << " over " << words[j].first.toStdString() << " " << when;
                // The hands turned up, once they lie in their places, a card's corner aside.
                for (const Card* card : manager()->cardsOnBoard) {
                    if (cardsLanded && card && card->isVisible() && card->opacity() > 0) {
                        // The card's box is drawn in by 4 on each side, so a word may cover that
                        // much of its edge.
                        EXPECT_FALSE(box.intersects(sceneBox(card).adjusted(4, 4, -4, -4)))
                            << said << " over the card " << card->objectName().toStdString() << " " << when;
                    }
                }
                for (const qint32 seat : seated) {
                    // The name's parent is the plate, which is the larger box to keep clear of.
                    const QQuickItem* plate = seatOf(seat)->avatarView->displayName->parentItem();
                    EXPECT_FALSE(box.intersects(sceneBox(plate))) << said << " over the plate of " << seat << " " << when;
                    EXPECT_FALSE(box.intersects(sceneBox(seatOf(seat)->avatarView->imageAvatar)))
                        << said << " over the avatar of " << seat << " " << when;
                }
            }
        };
        clear("as they show", false);
        run(2.1s);
        clear("at the top of their rise", true);
        run(5s);
    }
}
