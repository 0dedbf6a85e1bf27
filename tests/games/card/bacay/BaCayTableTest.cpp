/*
 * Raises the client's notices by hand against a Ba Cây table and checks what its cards, seats,
 * chips and words then show; two tests before that check a hand's label without a table. A table
 * test starts with open(), since the notices and queries after it need the table and manager it
 * makes. deal(), show() and end() each raise one notice and move the clock on, while tests that
 * care about single frames raise the notice themselves and step. Lobby 11 is opened for the game
 * against a banker, lobby 17 for the one with a chicken pot.
 */
#include "../../../table/TableFixture.h"
#include "../HandsOfThree.h"
#include "BaCayRules.h"
#include "CoinBurst.h"
#include "InGameUI.h"
#include "PlayerView.h"
#include "card/bacay/BACAY_GameManager.h"
#include "card/bacay/BaCayPoint.h"
#include "dealer/ChipSprite.h"

#include <QQmlComponent>

namespace {
using namespace std::chrono_literals;
constexpr qint32 S = CardData::SPADES, C = CardData::CLUBS, D = CardData::DIAMONDS, H = CardData::HEARTS;
constexpr qint32 bankerId = 7, otherId = 8;

TEST(BaCayPoint, AHandReadsItsSumsLastDigitWithTheFacesAsTen)
{
    struct Case {
        QList<CardData> cards;
        const char* label;
    };
    // 1 + 4 + 7 = 12 reads 2, and a last digit of zero reads 10, not 0. Faces count ten: 13, 13
    // and 5 make 25 and read 5. Three sevens would sum to 21, but three of a rank read SÁP
    // whatever their sum. Rank 14 is an ace worth one, so 14, 2, 3 read 6; taken as a face they
    // would read 5.
    const Case cases[] = {
        {{{1, S}, {4, C}, {7, D}}, "2"},     {{{3, S}, {3, C}, {4, D}}, "10"},   {{{7, S}, {7, C}, {7, D}}, "SÁP"},
        {{{4, S}, {6, C}, {13, D}}, "10"},   {{{1, S}, {9, C}, {13, D}}, "10"},  {{{11, S}, {12, C}, {13, D}}, "10"},
        {{{13, S}, {13, C}, {5, D}}, "5"},   {{{14, H}, {2, C}, {3, D}}, "6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BaCayPoint::label(c.cards), QString::fromUtf8(c.label)) << c.label;
}

TEST(BaCayPoint, EveryHandReadsAsThePortalScoresIt)
{
    QList<CardData> deck;
    for (qint32 rank = 1; rank <= 13; ++rank)
        for (qint32 suit = 0; suit < 4; ++suit)
            deck << CardData(rank, suit);
    // The callback answers false at the first label that differs, which ends the walk, so a broken
    // rule gives one failure to read instead of thousands.
    const int hands = eachHandOfThree(deck, [](const QList<CardData>& cards) {
        QList<PortalCard> portal;
        for (const CardData& card : cards)
            portal.append({card.card, card.face});
        // BaCayRules works on its own card records and its own score, so the label is held against
        // a second reckoning and not against itself.
        const int score = BaCayRules::score(portal);
        const QString expected = score == BaCayRules::sapScore ? QStringLiteral("SÁP") : QString::number(score);
        EXPECT_EQ(BaCayPoint::label(cards), expected);
        return BaCayPoint::label(cards) == expected;
    });
    // 52 × 51 × 50 / 6 = 22100, every hand of three from a full deck. A smaller count means the
    // walk was stopped early.
    EXPECT_EQ(hands, 22100);
}

/// The framework's table with the Ba Cây controller, banked by a bot.
class BaCayTable : public TableFixture {
protected:
    BaCayTable()
    {
        // Set in the constructor so that both are in place before open() calls openTable().
        imports = QStringLiteral("import Halvex.Games");
        templates = QStringLiteral("GameTemplate { name: \"BACAY_GameManager\"; manager: Component { BACAY_GameManager {} } },");
    }
    // Null when the table's manager is of another class, which open() asserts against.
    BACAY_GameManager* game() const { return qobject_cast<BACAY_GameManager*>(manager()); }
    // Seats the two bots beside the player. The asserts here only leave this helper: a test that
    // calls it runs on after a failure.
    void open(qint32 lobby, const char* code)
    {
        UserData banker = player(bankerId, 1), other = player(otherId, 2);
        // Only the table of lobby 11 has an owner; at the chicken table nobody banks.
        banker.owner = lobby == 11;
        banker.isPlayer = other.isPlayer = true;
        openTable(lobby, QString::fromLatin1(code), {banker, other});
        ASSERT_TRUE(game());
        // The template's own objectName is "value", while values() looks for "bacay_value", so an
        // item counts there only once it has been given that name.
        valueTemplate.setData("import QtQuick\nItem { property string text; objectName: \"value\"; width: 60; height: 40 }",
                              QUrl());
        table->casinoGameUI->valueCardTxt = &valueTemplate;
    }
    void deal(const QList<CardData>& hand)
    {
        TurnData start;
        start.cards = hand;
        client.OnStartMatch.raise(KivoMessagePack::SerializeObject(start));
        run(1s);
    }
    void show(qint32 userId, const QList<CardData>& cards)
    {
        client.OnSubmitTurn.raise(turn(userId, cards));
        run(1s);
    }
    // An end record for one seat, with the same stake of 5000 for everyone, so that the tests
    // differ only in the change, the owner and the order. The chicken tests give order 0 to the
    // one who gains and leave the others at 1.
    static UserData result(qint32 id, qint64 change, bool owner = false, qint32 order = 1)
    {
        UserData user = player(id, 0);
        user.chipChange = change;
        user.isPlayer = true;
        user.owner = owner;
        user.order = order;
        user.properties.user_bet = 5000;
        return user;
    }
    // The notice itself fills the first seat. With three users two steps fill the others and a
    // third sends the chips, so the four steps made here leave one over.
    void end(qint32 specialty, const QList<UserData>& users)
    {
        CardEndMatchData data;
        data.specialty = specialty;
        data.users = users;
        client.OnEndMatch.raise(KivoMessagePack::SerializeObject(data));
        // A seat a frame, then the chips.
        step(static_cast<int>(users.size()) + 1);
    }
    // Counts the sprites that are visible, not those that exist, since a chip that has landed is
    // hidden and may still be a child of the table. One without a rect counts as not flying.
    int chipsFlying() const
    {
        int flying = 0;
        for (const ChipSprite* chip : table->findChildren<ChipSprite*>())
            flying += chip->rect() && chip->rect()->isVisible() ? 1 : 0;
        return flying;
    }
    int burstsShown() const
    {
        int shown = 0;
        for (const CoinBurst* burst : table->findChildren<CoinBurst*>())
            shown += burst->parentItem() && burst->parentItem()->isVisible() ? 1 : 0;
        return shown;
    }
    // The button is used without a null check, so the name must be one the table has.
    bool shown(const char* name) const { return table->casinoGameUI->button(QLatin1String(name))->isVisible(); }
    // The texts come in the order of the felt's children, which the tests rely on: the hand shown
    // first is expected first.
    QStringList values() const
    {
        QStringList texts;
        for (const QQuickItem* item : table->folderCard->childItems())
            if (item->objectName() == QLatin1String("bacay_value") && item->isVisible())
                texts << item->property("text").toString();
        return texts;
    }

    QQmlComponent valueTemplate{&qml};
};

TEST_F(BaCayTable, ATapTurnsTheCardUnderItAndTheShownHandsCarryTheirValuesUntilTheNextDeal)
{
    open(11, "BACAY");
    deal({{4, S}, {6, C}, {13, D}});
    ASSERT_EQ(game()->cardsOnHand.size(), 3);
    Card* king = game()->cardsOnHand.value(CardData(13, D).ToString());
    EXPECT_FALSE(king->property("isUp").toBool()) << "dealt face down";
    // The tap lands 4 pixels inside the king's right edge, halfway down, in the scene coordinates
    // touchAt() takes. The four is checked as well, so turning the whole hand would fail.
    game()->touchAt(king->mapToScene(QPointF(king->width() - 4, king->height() / 2)));
    run(0.5s);
    EXPECT_TRUE(king->property("isUp").toBool());
    EXPECT_FALSE(game()->cardsOnHand.value(CardData(4, S).ToString())->property("isUp").toBool());

    // A press on a table button over the cards turns none.
    QQuickItem* button = table->casinoGameUI->button(QStringLiteral("BACAY_submit_btn"));
    Card* four = game()->cardsOnHand.value(CardData(4, S).ToString());
    // A position counts from the item's parent, so the four's corner is first mapped into the
    // button's parent. With the four's size the button then covers it exactly.
    button->setPosition(button->parentItem()->mapFromItem(four, QPointF()));
    button->setSize(four->size());
    button->setVisible(true);
    game()->touchAt(four->mapToScene(QPointF(four->width() / 2, four->height() / 2)));
    run(0.5s);
    EXPECT_FALSE(four->property("isUp").toBool());
    // Shrunk to nothing so that it no longer covers the cards.
    button->setSize({});

    // Showing the own hand moves it from cardsOnHand to cardsOnBoard, where the banker's three
    // make six. 4 + 6 + 10 = 20 reads 10, and 9 + 2 + 5 = 16 reads 6.
    show(ownId, {{4, S}, {6, C}, {13, D}});
    show(bankerId, {{9, H}, {2, H}, {5, H}});
    EXPECT_TRUE(game()->cardsOnHand.isEmpty());
    EXPECT_EQ(game()->cardsOnBoard.size(), 6);
    EXPECT_EQ(values(), (QStringList{QStringLiteral("10"), QStringLiteral("6")}));

    deal({{7, S}, {7, C}, {7, D}});
    EXPECT_TRUE(values().isEmpty()) << "the last match's values go with its cards";
}

TEST_F(BaCayTable, ARunningMatchComesBackWithTheOwnCardsUpAndTheShownHandsWithTheirValues)
{
    open(11, "BACAY");
    GetRoomInfoData data;
    data.room.id = 41;
    data.room.bet = 1000;
    data.room.started = true;
    data.cards = {{2, S}, {3, C}, {13, H}};
    UserData me = *ZODIR::me, banker = player(bankerId, 1), other = player(otherId, 2);
    banker.owner = true;
    me.isPlayer = banker.isPlayer = other.isPlayer = true;
    other.properties.user_bet = 4000;
    // Only the banker has shown his cards, so the board holds three and SÁP is the one value. The
    // own hand comes back face up but without a value, as it is not shown yet.
    banker.properties.isShowCard = true;
    banker.properties.showCards = {{8, S}, {8, C}, {8, D}};
    data.users = {me, banker, other};
    answerRoomInfo(data);
    run(1s);
    ASSERT_EQ(game()->cardsOnHand.size(), 3);
    EXPECT_TRUE(game()->cardsOnHand.value(CardData(13, H).ToString())->property("isUp").toBool());
    EXPECT_EQ(game()->cardsOnBoard.size(), 3);
    EXPECT_EQ(values(), QStringList{QStringLiteral("SÁP")});
    EXPECT_EQ(seatOf(otherId)->betMoneyView->moneyNumber->next, 4000);
    EXPECT_EQ(seatOf(bankerId)->betMoneyView->moneyNumber->next, 0) << "the banker stakes nothing";
}

TEST_F(BaCayTable, AStakeFloatsOverItsSeatAndShowsOnItsBetOnlyAgainstTheBanker)
{
    open(11, "BACAY");
    client.OnNotifySetBet.raise(std::make_shared<CasinoTurnData>(CasinoTurnData{.userId = otherId, .bet = 5000}));
    client.OnNotifySetBet.raise(std::make_shared<CasinoTurnData>(CasinoTurnData{.userId = ownId, .bet = 3000}));
    step();
    EXPECT_TRUE(floatingWords().contains(QStringLiteral("Đặt cửa 5.000 Xu")));
    EXPECT_EQ(seatOf(otherId)->betMoneyView->moneyNumber->next, 5000);
    EXPECT_EQ(table->casinoGameUI->currentBet, 3000);

    // A second table in the same test. Its ante differs from the first stake, so a word left from
    // the first table could not pass for it.
    open(17, "BACAY_GA");
    client.OnNotifySetBet.raise(std::make_shared<CasinoTurnData>(CasinoTurnData{.userId = otherId, .bet = 1000}));
    step();
    EXPECT_TRUE(floatingWords().contains(QStringLiteral("Đặt cửa 1.000 Xu")));
    EXPECT_EQ(seatOf(otherId)->betMoneyView->moneyNumber->next, 0) << "an ante at Ba Cây gà stakes nothing on the seat";
}

TEST_F(BaCayTable, AgainstTheBankerTheLosersChipsGoToHimAndHisGoBackToTheWinners)
{
    open(11, "BACAY");
    deal({{4, S}, {6, C}, {13, D}});
    // Four records for three seats: id 9 was not given to openTable(), and with no change it must
    // add neither a chip nor a word.
    end(0, {result(ownId, 4750), result(bankerId, -3000, true, 2), result(otherId, -2000), result(9, 0)});
    EXPECT_EQ(chipsFlying(), 1) << "one loser's chip to the banker";
    QStringList words = floatingWords();
    EXPECT_TRUE(words.contains(QStringLiteral("Thắng")) && words.contains(QStringLiteral("+4.750 Xu")));
    EXPECT_TRUE(words.contains(QStringLiteral("Thua")) && words.contains(QStringLiteral("-2.000 Xu")));
    // Each word's plate stands off every face and off the other words.
    QList<QRectF> plates, faces;
    for (const qint32 id : {ownId, bankerId, otherId}) {
        const QQuickItem* face = seatOf(id)->avatarView->imageAvatar;
        faces << face->mapRectToScene(QRectF(0, 0, face->width(), face->height()));
    }
    // Each plate joins the list only after it is compared, or it would be found to intersect
    // itself.
    for (const auto& [text, plate] : floatingPlates()) {
        for (const QRectF& face : std::as_const(faces))
            EXPECT_FALSE(plate.intersects(face)) << text.toStdString() << " over a face";
        for (const QRectF& other : std::as_const(plates))
            EXPECT_FALSE(plate.intersects(other)) << text.toStdString() << " over a word";
        plates << plate;
    }
    // Three seats with a word and an amount each. The count also shows that the loop above had
    // plates to check.
    EXPECT_EQ(plates.size(), 6);
    // A seat's word and its money read as one line: level, the money just after the word, whatever their widths.
    // The plate of a text nearest a place: the banker loses too.
    const auto plateOf = [this](const char* text, QPointF near) {
        QRectF found;
        for (const auto& [shown, plate] : floatingPlates())
            if (shown == QString::fromUtf8(text)
                && (found.isNull() || QLineF(plate.center(), near).length() < QLineF(found.center(), near).length()))
                found = plate;
        return found;
    };
    for (const auto& [word, money] : {std::pair{"Thắng", "+4.750 Xu"}, std::pair{"Thua", "-2.000 Xu"}}) {
        SCOPED_TRACE(word);
        // "Thua" floats at two seats, but each amount only once. So the amount is found first and
        // its centre picks the nearer word; the order of the two declarations matters.
        const QRectF after = plateOf(money, {}), before = plateOf(word, after.center());
        EXPECT_NEAR(before.center().y(), after.center().y(), 1);
        EXPECT_GE(after.left() - before.right(), 4);
        EXPECT_LE(after.left() - before.right(), 24);
    }
    run(1.6s);
    EXPECT_EQ(chipsFlying(), 1) << "the banker's chip to the one winner";
    EXPECT_TRUE(shown("ready_btn")) << "the player stakes against the banker";
    EXPECT_FALSE(shown("BACAY_submit_btn"));
    EXPECT_FALSE(seatOf(otherId)->userData()->isReady);
}

TEST_F(BaCayTable, TheEndFillsASeatAFrameItsChipsFlyOnceAllAreFilledAndTheNextDealFindsThemFilled)
{
    open(11, "BACAY");
    const QList<UserData> users{result(ownId, 4750), result(bankerId, -3000, true, 2), result(otherId, -2000)};
    // end() would step past the frames this test looks at, so the notice is raised bare.
    const auto raiseEnd = [this, &users] {
        CardEndMatchData data;
        data.users = users;
        client.OnEndMatch.raise(KivoMessagePack::SerializeObject(data));
    };
    const auto floated = [this](const char* money) { return floatingWords().contains(QString::fromUtf8(money)); };
    deal({{4, S}, {6, C}, {13, D}});
    raiseEnd();
    EXPECT_TRUE(floated("+4.750 Xu")) << "the first seat on the end's own frame";
    EXPECT_FALSE(floated("-2.000 Xu")) << "the last on a frame of its own";
    step(2);
    EXPECT_TRUE(floated("-2.000 Xu"));
    EXPECT_EQ(chipsFlying(), 0) << "the chips fly once every seat is filled";
    step();
    EXPECT_EQ(chipsFlying(), 1);
    run(4s);

    // The next deal comes on the end's heels: every seat is filled and the chip flies before it.
    deal({{4, S}, {6, C}, {13, D}});
    raiseEnd();
    TurnData start;
    start.cards = {{1, S}, {2, C}, {3, D}};
    // Raised with no step after the end, so the deal itself has to finish the seats still waiting.
    // deal() would run a second and hide whether it did.
    client.OnStartMatch.raise(KivoMessagePack::SerializeObject(start));
    EXPECT_TRUE(floated("-2.000 Xu"));
    EXPECT_EQ(chipsFlying(), 1);
}

TEST_F(BaCayTable, AnOrdinaryChickenEndSendsTheChipsToTheFirstGainAndLeavesTheButtons)
{
    open(17, "BACAY_GA");
    deal({{4, S}, {6, C}, {13, D}});
    // Hidden beforehand, so that the check below tells whether the end brings it back.
    IGUIM::SetButtonActive(QStringLiteral("ready_btn"), false);
    end(0, {result(ownId, -2000), result(bankerId, -2000), result(otherId, 1900, false, 0)});
    EXPECT_EQ(chipsFlying(), 2);
    // Against the banker the second flight is seen after 1.6 s; 2.5 s is long enough for one to
    // show here too.
    run(2.5s);
    EXPECT_EQ(chipsFlying(), 0) << "none come back";
    EXPECT_FALSE(shown("ready_btn"));
    EXPECT_FALSE(shown("BACAY_submit_btn"));
}

TEST_F(BaCayTable, ASapTakesTheChickenPotWithARainForThePlayerAndTwoBurstsForAnother)
{
    open(17, "BACAY_GA");
    auto room = std::make_shared<RoomInfo>();
    room->id = 41;
    room->bet = 1000;
    // The pot starts above zero so that the 0 read back after the end is a change.
    room->koinGA = 6000;
    IGUIM::SetRoomData(room);
    end(1, {result(ownId, 7600, false, 0), result(bankerId, -2000), result(otherId, -2000)});
    EXPECT_EQ(floatingWords().count(QStringLiteral("Ăn gà")), 2);
    EXPECT_EQ(shownRains(), 1);
    EXPECT_EQ(burstsShown(), 0);
    EXPECT_EQ(IGUIM::GetRoomData()->koinGA, 0);
    EXPECT_TRUE(shown("ready_btn"));

    run(3s);
    end(1, {result(ownId, -2000), result(bankerId, -2000), result(otherId, 7600, false, 0)});
    EXPECT_EQ(burstsShown(), 1);
    run(0.75s);
    EXPECT_EQ(burstsShown(), 2) << "a second burst 0.7 s later";
}
}  // namespace
