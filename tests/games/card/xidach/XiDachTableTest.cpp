/*
 * Tests Xì Dách in two layers. The first calls the manager's static functions for a hand's name
 * and for the buttons, with plain values in and out. The second opens a chip table in SetUp and
 * follows a match on it: the deal, draws, standing, the banker's check and the end. Events are
 * raised on the client or called on the manager, time is run, and then cards, words, buttons and
 * boxes are read from the scene. How much time passes is part of several tests, as hands turn up
 * one frame at a time.
 */
#include "../ChipTableFixture.h"
#include "BettingTable.h"
#include "CardRecords.h"
#include "PlayerView.h"
#include "TableRecords.h"
#include "XiDachGameManager.h"

#include <QCoreApplication>

namespace {
constexpr qint32 S = CardData::SPADES, C = CardData::CLUBS, D = CardData::DIAMONDS, H = CardData::HEARTS;
using X = XiDachGameManager;
}  // namespace

TEST(XiDachWords, HandsAreNamedByTheirTypeElseByThePoint)
{
    const struct {
        // Types 1, 3, 4 and 5 have a word that hides the point: type 1 with 25 reads QUẮC. The
        // other types tried print the point, so type 6 with 17 reads 17.
        int type, point;
        const char* text;
    } cases[] = {{1, 25, "QUẮC"}, {2, 18, "18"}, {4, 21, "XÌ DÁCH"}, {5, 22, "XÌ BÀNG"}, {0, 0, "0"}, {6, 17, "17"}, {3, 19, "NGŨ LINH"}};
    for (const auto& c : cases)
        EXPECT_EQ(X::ValueCardHand(c.type, c.point), QString::fromUtf8(c.text)) << c.type << " " << c.point;
}

TEST(XiDachButtons, TheOwnerAndThePlayerSeeTheirButtonsByPointCardsAndType)
{
    // These lists are compared in order, so drawing has to come before the check or the stand.
    const QStringList drawCheck{X::Btn_Rut, X::Btn_CheckUser}, checkOnly{X::Btn_CheckUser}, drawOnly{X::Btn_Rut};
    const QStringList drawStand{X::Btn_Rut, X::Btn_Dan}, standOnly{X::Btn_Dan};
    const struct {
        bool owner;
        int point, cards, type;
        // The owner at 14 may only draw, at 16 he may also check, and 21, five cards of type 3 or
        // 23 of type 1 leave him the check alone. A player at 21 or with those five cards may only
        // stand, but 23 of type 1 keeps both his buttons.
        QStringList afterDraw;
    } draws[] = {
        {true, 16, 3, 2, drawCheck},  {true, 21, 3, 2, checkOnly}, {true, 19, 5, 3, checkOnly},
        {true, 14, 3, 2, drawOnly},   {true, 23, 3, 1, checkOnly}, {false, 21, 3, 2, standOnly},
        {false, 19, 5, 3, standOnly}, {false, 20, 3, 2, drawStand}, {false, 23, 3, 1, drawStand},
    };
    for (const auto& c : draws)
        EXPECT_EQ(X::buttonsAfterDraw(c.owner, c.point, c.cards, c.type), c.afterDraw)
            << (c.owner ? "owner " : "player ") << c.point << " in " << c.cards << " of type " << c.type;

    // The buttons at the start of a turn follow other rules than those after a draw: a player at
    // 21 is still offered the draw here. When the turn is not his own, the list is empty for owner
    // and player alike.
    const struct {
        bool mine, owner;
        int type, point;
        QStringList atTurn;
    } turns[] = {
        {true, true, 3, 19, checkOnly}, {true, true, 2, 15, drawOnly}, {true, true, 2, 17, drawCheck},
        {true, false, 2, 21, drawStand}, {false, true, 2, 17, {}},     {false, false, 2, 12, {}},
    };
    for (const auto& c : turns)
        EXPECT_EQ(X::buttonsAtTurn(c.mine, c.owner, c.type, c.point), c.atTurn) << c.type << " " << c.point;
}

namespace {
class XiDachTableTest : public ChipTableFixture {
protected:
    // Belongs to the table; SetUp looks it up again for each test.
    XiDachGameManager* game = nullptr;

    void SetUp() override
    {
        openChipTable({.lobby = 34,
                       .code = "XIDACH",
                       .manager = "XiDachGameManager",
                       .buttons = {X::Btn_Rut, X::Btn_Dan, X::Btn_CheckUser, X::Btn_CancelCheck},
                       .fourSeats = true});
        // An ASSERT that fails inside openChipTable returns only from that helper. This stops
        // SetUp before the table is used, and the test body is then not run.
        ASSERT_FALSE(HasFatalFailure());
        // The cast gives null if the table was built with another manager, which the next line
        // catches.
        game = qobject_cast<XiDachGameManager*>(table->gameManager);
        ASSERT_TRUE(game);
    }

    // Empty when there is no label. The text is read even from a hidden label, so whether it shows
    // has to be asked separately.
    QString ownValue() const { return game->valueLabel() ? game->valueLabel()->property("text").toString() : QString(); }
    /// The deal of two own cards, valued as the portal values them.
    void deal(const QList<CardData>& hand, int type, int point)
    {
        // Type and point are sent as given and not worked out from the cards: a test that deals
        // {10, S} and {4, H} has to pass 14 itself.
        TurnData start;
        start.cards = hand;
        start.handType = type;
        start.point = point;
        client.OnStartMatch.raise(KivoMessagePack::SerializeObject(start));
        run(3s);
    }
    void draw(qint32 userId, CardData card, int type = 0, int point = 0)
    {
        // This event takes a shared record and not packed bytes like the start and the end.
        // Another's draw leaves type and point at 0, as his hand is unknown to the player.
        client.OnUserGetCard.raise(
            std::make_shared<PHOM_TurnData>(PHOM_TurnData{.userId = userId, .card = card, .handType = type, .point = point}));
        run(1.5s);
    }
    static UserData checked(qint32 id, qint32 seat, qint64 change, QList<CardData> cards = {}, int point = 0, int type = 2)
    {
        // Type 2 is the default, the one whose hands are named by their point. Without cards the
        // entry carries money alone.
        UserData user = player(id, seat);
        user.isPlayer = true;
        user.chipChange = change;
        user.extra.cards = std::move(cards);
        user.extra.handType = type;
        user.extra.point = point;
        return user;
    }
    /// The banker checks these hands, with his own specialty.
    void check(QList<UserData> users, qint32 specialty = 0)
    {
        // No frame is run here, unlike in deal and draw, so a caller can look at the table on the
        // very frame of the check.
        TurnData check{.specialty = specialty};
        check.users = std::move(users);
        client.OnUserCheckCard.raise(std::make_shared<TurnData>(check));
    }
    int count(const QStringList& words, const QString& word) const { return static_cast<int>(words.count(word)); }
    /// The words floating now, each with its plaque's box, as wide as its words.
    QList<std::pair<QString, QRectF>> floating() const
    {
        QList<std::pair<QString, QRectF>> words;
        // The search also finds effects that are not showing, so those whose word is hidden are
        // passed over.
        for (const TextEffext* effect : table->findChildren<TextEffext*>()) {
            const QQuickItem* word = effect->parentItem();
            if (!word->isVisible())
                continue;
            // The plaque is the text's width plus 44, at most the whole item, and centred in it.
            // An item 300 wide with a text of 100 gives a box 144 wide that starts at 78.
            const double wide = std::min(word->width(), effect->contentTxt->contentWidth() + 44);
            words.append({effect->contentTxt->text(), boxOf(word, QRectF((word->width() - wide) / 2, 0, wide, word->height()))});
        }
        return words;
    }
    QRectF boxOf(const QQuickItem* item, QRectF part = {}) const
    {
        // Without a part the whole item is measured. Every box ends up in the card folder's
        // coordinates, so boxes can be compared with each other and with the screen.
        return item->mapRectToItem(table->folderCard, part.isNull() ? QRectF(0, 0, item->width(), item->height()) : part);
    }

};
}  // namespace

TEST_F(XiDachTableTest, TheDealAndEachOwnDrawShowTheValueAndTheDrawsButtons)
{
    deal({{10, S}, {4, H}}, 2, 14);
    EXPECT_EQ(ownValue(), QStringLiteral("14"));
    EXPECT_FALSE(shown(X::Btn_Rut)) << "the deal changes no buttons";
    client.OnSetTurn.raise(turn(ownId));
    step();
    EXPECT_TRUE(shown(X::Btn_Rut) && shown(X::Btn_Dan));

    // 10, 4 and 7 make 21, which takes the draw away and leaves the stand.
    draw(ownId, {7, D}, 2, 21);
    EXPECT_EQ(game->cardsOnHand.size(), 3);
    EXPECT_TRUE(game->cardsOnHand.value(CardData(7, D).ToString())->property("isUp").toBool()) << "it turns up on landing";
    EXPECT_EQ(ownValue(), QStringLiteral("21"));
    EXPECT_FALSE(shown(X::Btn_Rut));
    EXPECT_TRUE(shown(X::Btn_Dan));
    EXPECT_EQ(game->pointCard, 21);

    // Another's card is a back that flies to his seat and goes back to the pool; an absent one is nothing.
    const int badge = seatOf(botId)->cardView->remainCardCount;
    draw(botId, {-1, -1});
    draw(botId, {0, 0});
    EXPECT_EQ(game->cardsOnHand.size(), 3);
    EXPECT_EQ(game->cardsOnBoard.size(), 0);
    // Two draws were raised but the count goes up by one: {-1, -1} is the back, {0, 0} the absent
    // card.
    EXPECT_EQ(seatOf(botId)->cardView->remainCardCount, badge + 1);

    // Standing lays the hand on the felt: every button and the own value go.
    game->Instance_OnSubmitTurn(TurnData{.cards = {{10, S}, {4, H}, {7, D}}, .userId = ownId, .handType = 2, .point = 21});
    run(1.5s);
    EXPECT_TRUE(game->cardsOnHand.isEmpty());
    EXPECT_FALSE(shown(X::Btn_Dan));
    EXPECT_FALSE(game->valueLabel()->isVisible());
}

TEST_F(XiDachTableTest, ChecksShowTheHandsAndFloatMoneyOrAHoaBySpecialty)
{
    deal({{10, S}, {8, H}}, 2, 18);
    check({checked(botId, 1, 950, {{10, D}, {9, D}}, 19), checked(otherBotId, 2, 0, {{10, H}, {9, H}}, 19),
          checked(ownId, 0, -1000, {{10, S}, {8, H}}, 18)});
    // A hand a frame.
    step(2);
    QStringList words = floatingWords();
    // The change of 0 gives the Hoà; 950 and -1000 float as money.
    EXPECT_EQ(count(words, QStringLiteral("Hoà")), 1);
    EXPECT_EQ(words.size(), 3) << "a money text or a Hoà over every seated user";
    EXPECT_EQ(game->cardsOnBoard.size(), 4) << "the others' hands turn up, the own stays in hand";
    run(3s);

    // The banker's own XÌ DÁCH: only those with nothing moved float a word.
    check({checked(botId, 1, -2000), checked(otherBotId, 2, 0)}, 1);
    step();
    words = floatingWords();
    EXPECT_EQ(count(words, QStringLiteral("Hoà")), 1);
    // The loss of 2000 floats nothing under specialty 1, though a change got its money text in the
    // check before.
    EXPECT_EQ(words.size(), 1);
}

TEST_F(XiDachTableTest, TheBankersCheckAndTheEndTurnAHandUpAFrameAndTheNextNoticeFindsTheCheckWhole)
{
    deal({{10, S}, {8, H}}, 2, 18);
    // Three hands of two cards, so the board holds 2, then 4, and the third hand is still waiting
    // when the end comes.
    check({checked(botId, 1, 950, {{10, D}, {9, D}}, 19), checked(otherBotId, 2, 0, {{10, H}, {9, H}}, 19),
          checked(thirdBotId, 3, -1000, {{10, C}, {7, C}}, 17)});
    EXPECT_EQ(game->cardsOnBoard.size(), 2) << "the first hand turns up on the check's own frame";
    EXPECT_EQ(floatingWords().size(), 1);
    step();
    EXPECT_EQ(game->cardsOnBoard.size(), 4) << "the next on a frame of its own";

    // The end comes before the last checked hand is up: that one turns up first, then the end's own.
    TurnData end;
    end.users = {checked(ownId, 0, 0)};
    client.OnEndMatch.raise(KivoMessagePack::SerializeObject(end));
    // No frame has run since the end was raised, so the waiting hand was turned up while the end
    // was being handled.
    EXPECT_EQ(game->cardsOnBoard.size(), 6);
    const QStringList words = floatingWords();
    // One is the second bot's from the check, the other the player's own from the end; 950 and
    // -1000 make up the four.
    EXPECT_EQ(count(words, QStringLiteral("Hoà")), 2) << words.join('|').toStdString();
    EXPECT_EQ(words.size(), 4) << "a word over every checked seat and the player's";
}

TEST_F(XiDachTableTest, TheEndFloatsHoaAndOffersReadyHalfASecondLaterOnlyToAPlayer)
{
    for (const bool owner : {false, true}) {
        ZODIR::me->owner = owner;
        deal({{10, S}, {8, H}}, 2, 18);
        TurnData end;
        end.users = {checked(ownId, 0, 0), checked(botId, 1, 950)};
        client.OnEndMatch.raise(KivoMessagePack::SerializeObject(end));
        step();
        EXPECT_TRUE(floatingWords().contains(QStringLiteral("Hoà")));
        EXPECT_FALSE(shown(QStringLiteral("ready_btn")));
        // One frame after the end is too early for the button; 0.6 s is just past the half second.
        run(0.6s);
        EXPECT_EQ(shown(QStringLiteral("ready_btn")), !owner) << (owner ? "the owner" : "a player");
        run(4s);
    }
}

TEST_F(XiDachTableTest, ShownHandsTheirValuesAndTheMoneyStandClearOfTheSeatsAndInsideTheScreen)
{
    const QRectF screen(0, 0, 1280, 720);
    deal({{10, S}, {5, H}}, 2, 15);
    // The ante stands at every seat, the side seats' on the table's side and all inside the screen.
    CasinoTurnData ante;
    ante.room.bet = 1000;
    for (const qint32 id : {botId, otherBotId, thirdBotId, ownId})
        ante.users << checked(id, 0, 0);
    game->_wc_OnNotifyChickenBet(ante);
    run(1s);
    int bets = 0;
    // The search starts at the table's parent, so it reaches bets that are not below the table
    // itself. The ante of 1000 reads 1.000, and the count afterwards keeps the loop from passing
    // when no bet is found.
    for (const QQuickItem* bet : table->parentItem()->findChildren<QQuickItem*>(QStringLiteral("seat_bet")))
        if (bet->isVisible() && bet->property("text").toString() == QStringLiteral("1.000")) {
            ++bets;
            EXPECT_TRUE(screen.contains(boxOf(bet))) << boxOf(bet).x();
        }
    EXPECT_EQ(bets, 4);
    // 10, 5 and 3 make 18; the hand is then laid down, so the player's entry in the check needs no
    // cards.
    draw(ownId, {3, D}, 2, 18);
    game->Instance_OnSubmitTurn(TurnData{.cards = {{10, S}, {5, H}, {3, D}}, .userId = ownId, .handType = 2, .point = 18});
    // The banker checks all: five cards on his right, a XÌ DÁCH across, three on his left.
    const QList<UserData> hands{checked(botId, 1, -2000, {{2, S}, {3, H}, {4, D}, {5, C}, {6, S}}, 20, 3),
                                checked(otherBotId, 2, 1900, {{1, D}, {13, D}}, 21, 4),
                                checked(thirdBotId, 3, 0, {{7, C}, {9, H}, {2, D}}, 18), checked(ownId, 0, 100)};
    check(hands);
    run(0.6s);

    QList<QRectF> seats;
    for (PlayerView* seat : table->players)
        if (seat->seat->isVisible())
            seats << boxOf(seat->avatarView->imageAvatar) << boxOf(seat->avatarView->displayName->parentItem());
    seats << boxOf(table->currentUser->avatarView->imageAvatar)
          << boxOf(table->currentUser->avatarView->displayName->parentItem());
    // An avatar and a name plate for each of four seats. The count is asserted because an empty
    // list would let the overlap checks pass unseen.
    ASSERT_EQ(seats.size(), 8);

    // The own hand lies in rank order, each card over the one before.
    const auto z = [this](CardData card) { return game->cardsOnBoard.value(card.ToString())->z(); };
    // The 3 was drawn last and yet lies lowest, so the order comes from the rank and not from the
    // draw.
    EXPECT_LT(z({3, D}), z({5, H}));
    EXPECT_LT(z({5, H}), z({10, S}));

    QList<QRectF> shown;
    for (const Card* card : std::as_const(game->cardsOnBoard))
        shown << boxOf(card);
    // Five, two and three cards of the checked hands and the player's own three.
    EXPECT_EQ(shown.size(), 13);
    int values = 0;
    for (const QQuickItem* name : table->folderCard->findChildren<QQuickItem*>(QStringLiteral("hand_name")))
        if (name->parentItem()->isVisible()) {
            // The names' plaques join the list after the cards were counted, so the loops below
            // look at 17 boxes: 13 cards and 4 values.
            shown << boxOf(name->parentItem());
            ++values;
        }
    EXPECT_EQ(values, 4) << "the own hand's and the three checked";
    for (const QRectF& box : std::as_const(shown)) {
        EXPECT_TRUE(screen.contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
        // Boxes that merely share an edge do not intersect, so a hand may touch a seat.
        for (const QRectF& seat : std::as_const(seats))
            EXPECT_FALSE(box.intersects(seat)) << box.x() << "," << box.y() << " over the seat at " << seat.x() << "," << seat.y();
    }

    const QList<std::pair<QString, QRectF>> words = floating();
    for (const auto& [text, box] : words) {
        EXPECT_TRUE(screen.contains(box)) << text.toStdString();
        for (const QRectF& hand : std::as_const(shown))
            EXPECT_FALSE(box.intersects(hand)) << text.toStdString() << " over a hand at " << hand.x() << "," << hand.y();
    }
    EXPECT_EQ(words.size(), 4);

    // The end's totals follow at once: each takes the place of the check's word at its seat.
    TurnData end;
    // Copied, not referenced, because the hand is cleared from each entry: the end then brings the
    // money alone and turns no cards up again.
    for (UserData user : hands) {
        user.extra = {};
        end.users << user;
    }
    client.OnEndMatch.raise(KivoMessagePack::SerializeObject(end));
    run(0.3s);
    const QList<std::pair<QString, QRectF>> totals = floating();
    // Were the totals added to the check's words instead of replacing them, there could be eight
    // here.
    EXPECT_EQ(totals.size(), 4);
    for (qsizetype i = 0; i < totals.size(); ++i)
        for (qsizetype j = i + 1; j < totals.size(); ++j)
            EXPECT_FALSE(totals[i].second.intersects(totals[j].second))
                << totals[i].first.toStdString() << " over " << totals[j].first.toStdString();
}

TEST_F(XiDachTableTest, TheCheckCoversCancelGivesTheBankerHisButtonsBackAndAPickTakesTheCancelAway)
{
    // The owner at 17 gets both the draw and the check at his turn, the pair the cancel has to
    // bring back.
    ZODIR::me->owner = true;
    deal({{10, S}, {7, H}}, 2, 17);
    client.OnSetTurn.raise(turn(ownId));
    step();
    ASSERT_TRUE(shown(X::Btn_Rut) && shown(X::Btn_CheckUser));
    table->ShowStateCheckUserCard();
    EXPECT_TRUE(shown(X::Btn_CancelCheck));
    EXPECT_FALSE(shown(X::Btn_Rut));
    table->OnXiDach_CancelCheck();
    EXPECT_TRUE(shown(X::Btn_Rut) && shown(X::Btn_CheckUser));
    EXPECT_FALSE(shown(X::Btn_CancelCheck));

    // The second round enters the checking state again without a new turn, once a single seat has
    // been picked.
    for (const bool all : {false, true}) {
        table->ShowStateCheckUserCard();
        if (all)
            table->OnXiDach_CheckUserCard();
        else
            table->CheckCardUserPos(0);
        EXPECT_FALSE(shown(X::Btn_CancelCheck)) << (all ? "all" : "one seat") << ": the pick is made";
        // Unlike a cancel, a pick does not bring the draw back.
        EXPECT_FALSE(shown(X::Btn_Rut));
    }
}
