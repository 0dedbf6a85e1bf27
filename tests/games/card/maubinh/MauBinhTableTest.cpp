/*
 * Plays a thirteen-card match on a full table scene by raising the client's events and reading
 * back cards, labels, buttons and timer. The fixture seats the own player and a bot, deal() starts
 * a match, and later events submit, take back, compare or end it. run() lets the table's moves and
 * delayed steps play out before a check. The hand switches between SORTING, with cards in their
 * slots, and SORTED, one row. User, place and timer flag are static state shared with the table.
 * The plain tests call static functions of the manager and need no scene.
 */
#include "../../../table/TableFixture.h"
#include "CardRecords.h"
#include "MAUBINH_GameManager.h"
#include "PlayerView.h"
#include "Space.h"
#include "TableRecords.h"

namespace {
constexpr qint32 S = CardData::SPADES, C = CardData::CLUBS, D = CardData::DIAMONDS, H = CardData::HEARTS;
// Any id other than ownId would do; events carry it to say whose action they report.
constexpr qint32 botId = 7;

/// A pair in chi 1, two pairs in chi 2, nothing in chi 3: lủng until the rows of five swap.
const QList<CardData> lungHand{{9, S}, {9, H}, {2, D}, {4, C}, {6, S},  {13, S}, {13, H}, {5, D},
                               {5, C}, {8, H}, {3, S}, {7, D}, {11, C}};

// Loads the scene anew for each test with two players and no match running. A test calls deal(),
// or sends room information, before it looks at cards.
class MauBinhTableTest : public TableFixture {
protected:
    // Borrowed from the table in SetUp and not deleted here.
    MAUBINH_GameManager* game = nullptr;

    void SetUp() override
    {
        // User, lobby and room are filled in before the scene loads, because the table already has
        // its game manager when load() returns.
        ZODIR::me = std::make_shared<UserData>(player(ownId, 0, QStringLiteral("Minh")));
        PlaceState::currentLobby = std::make_shared<Lobby>(Lobby{.id = 13, .gameId = 1, .name = QStringLiteral("MAUBINH")});
        auto room = std::make_shared<Room>();
        room->room.id = 41;
        room->room.bet = 1000;
        room->users = {*ZODIR::me, player(botId, 1)};
        PlaceState::currentRoom = room;
        load(scene);
        table = IGUIM::instance();
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so the tests can use
        // table and game without checking them again.
        ASSERT_TRUE(table);
        // The cast gives null if the table made a manager of another type, and the next line stops
        // there.
        game = qobject_cast<MAUBINH_GameManager*>(table->gameManager);
        ASSERT_TRUE(game);
        run(0.6s);
        // Both are sent as players of the match. The flag is set on copies, which leaves ZODIR::me
        // as it was.
        UserData me = *ZODIR::me, bot = player(botId, 1);
        me.isPlayer = bot.isPlayer = true;
        IGUIM::SetUsers({me, bot});
        step();
    }

    // Starts a match as a message would: the data is serialised, so the table has to decode it
    // too. The properties carry flags such as an instant win, empty by default. After the three
    // seconds the hand has been dealt and callers can check it directly.
    void deal(const QList<CardData>& cards, const Properties& properties = {})
    {
        TurnData start;
        start.cards = cards;
        start.properties = properties;
        client.OnStartMatch.raise(KivoMessagePack::SerializeObject(start));
        run(3s);
    }
    // Reads the three chi labels in order. A plate counts as shown by its parent's visibility, and
    // a hidden one reads as empty, so text left in it from earlier cannot pass for a label on
    // screen.
    QStringList plates() const
    {
        QStringList names;
        for (const Label* label : table->cardGameUI->chiInfoTxts)
            names << (label->parentItem()->isVisible() ? label->text() : QString());
        return names;
    }
    // The name has to be one of the objectNames listed in buttonsInGame of the scene, as the
    // button found is used directly.
    bool shown(const char* name) const { return table->cardGameUI->button(QLatin1String(name))->isVisible(); }
    // Finds a held card by the text of its rank and suit. The lookup gives null once the card has
    // left the hand.
    Card* card(int rank, int suit) const { return game->cardsOnHand.value(CardData(rank, suit).ToString()); }
    // Raises an event that needs nothing but the user's id, then steps once so that its effects
    // can be read.
    void notice(Event<std::shared_ptr<TurnData>>& event, qint32 userId)
    {
        auto data = std::make_shared<TurnData>();
        data->userId = userId;
        event.raise(data);
        step();
    }
    QString timerText() const { return table->countdownMaubinhText->text(); }

private:
    // The item that holds the cards has the scene's full size, 1280 by 720, so boxes mapped into
    // it can be compared with the screen's rectangle. All buttons start hidden; one that shows was
    // switched on by the game. The chi labels are listed from 1 to 3, the order in which plates()
    // returns them.
    static constexpr auto scene = R"(import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Table
import Halvex.Games
Item {
    width: 1280; height: 720
    PlayerSeat { id: across; actionTag: true; plateBeside: true; width: 270; height: 106; x: 525; y: 96 }
    PlayerSeat { id: left; actionTag: true; x: 24; y: 236 }
    PlayerSeat { id: right; actionTag: true; x: 1100; y: 236 }
    PlayerSeat { id: own; actionTag: true; isMe: true; x: 28; y: 520; height: 174 }
    Label { id: roomId }
    UIToastView {}
    UIAnimation { id: seats }
    ArrangementTimer { id: timer }
    ChiLabels { id: chiLabels }
    MauBinhSlots { id: slots }
    Item { id: cards; width: 1280; height: 720; Item { id: hand; x: 640; y: 684 } }
    Item { id: invite; objectName: "invite_btn"; visible: false }
    Item { id: done; objectName: "MAUBINH_xepxong_btn"; visible: false }
    Item { id: takeBack; objectName: "MAUBINH_huyxep_btn"; visible: false }
    Item { id: swapChi; objectName: "MAUBINH_swapchi_btn"; visible: false }
    CardGameUI {
        id: buttons
        buttonsInGame: [invite, done, takeBack, swapChi]
        chiInfoTxts: [chiLabels.chi1, chiLabels.chi2, chiLabels.chi3]
        mauBinhCardsTransform: slots.slots
    }
    CasinoGameUI { id: chips }
    IGUIM {
        currentUser: own.view
        players: [across.view, left.view, right.view]
        txtRoomID: roomId
        anim: seats
        cardGameUI: buttons
        casinoGameUI: chips
        countdownMaubinh: timer
        countdownMaubinhRing: timer.ring
        countdownMaubinhText: timer.text
        folderCard: cards
        cardOnHandTransform: hand
        cardTemplate: Qt.createComponent("qrc:/qt/qml/Halvex/Table/cards/TableCard.qml")
        coinRainTemplate: Component { CoinRainView {} }
        textEffectTemplate: Component { FloatingText {} }
        templates: [
            GameTemplate { name: "MAUBINH_GameManager"; manager: Component { MAUBINH_GameManager { cardOnBoardScale: 0.3; valueCardTxt: Component { MauBinhWord {} } } } }
        ]
    }
}
)";
};

TEST(MauBinhWords, LabelsNameEachChiOnlyWhileEachHoldsTheNext)
{
    // Cards go by slot: five for chi 1, five for chi 2, three for chi 3. In the first case both
    // rows of five are nines with 6, 4, 2, a tie, which is allowed. In lungHand two pairs lie
    // under a single pair, so the middle plate alone speaks. The last has aces full of fours over
    // two pairs.
    const struct {
        QList<CardData> bySlot;
        QStringList labels;
    } cases[] = {
        // Equal chi 1 and chi 2 stand.
        {{{9, S}, {9, H}, {2, D}, {4, C}, {6, S}, {9, D}, {9, C}, {2, H}, {4, S}, {6, H}, {3, S}, {7, D}, {11, C}},
         {"Dách", "Dách", "Mậu Thầu"}},
        {lungHand, {"", "Binh lủng", ""}},
        // A high ace is the ace.
        {{{14, S}, {14, H}, {14, D}, {4, C}, {4, S}, {13, S}, {13, H}, {5, D}, {5, C}, {8, H}, {3, S}, {7, D}, {11, C}},
         {"Cù Lũ", "Thú", "Mậu Thầu"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MAUBINH_GameManager::chiLabels(c.bySlot), c.labels);
}

TEST(MauBinhLayout, TheSweepsRibbonStandsOffTheLaidRowsAndBadges)
{
    const QSizeF ribbon(536, 126);
    // The left seat's badges beside its rows, under the ribbon's left tail at the middle; the right
    // seat's, mirrored; the own rows low on the right.
    const QRectF leftBadges(380, 372, 86, 108), rightBadges(814, 372, 86, 108), ownRows(780, 460, 290, 160);
    // A seat across: its rows reach down to the middle, its badges beside them.
    const QRectF acrossRows(485, 208, 192, 158), acrossBadges(684, 234, 90, 108);
    // The laid boxes are in canvas pixels, the expected places in world units. The first place is
    // kept whenever it is free, as with no rows or just the own ones; badges on the left send the
    // ribbon right and badges on the right send it left.
    const struct {
        QList<QRectF> laid;
        QPointF at;
        bool clear;
    } cases[] = {
        {{}, {0, -0.35}, true},
        {{ownRows}, {0, -0.35}, true},
        {{leftBadges, ownRows}, {1.6, -0.35}, true},
        {{rightBadges, ownRows}, {-1.6, -0.35}, true},
        {{leftBadges, rightBadges, ownRows}, {0, 1.1}, true},
        // None of the first six is clear: the nearest clear place of the rest of the felt.
        {{acrossRows, acrossBadges, ownRows}, {-2.0, -1.2}, true},
        // Nowhere clear: the place that covers least.
        {{QRectF(0, 200, 1280, 520)}, {0, 2.0}, false},
    };
    for (const auto& c : cases) {
        const QPointF at = MAUBINH_GameManager::sweepPlace(c.laid, ribbon);
        EXPECT_EQ(at, c.at) << c.laid.size();
        // The place is the ribbon's centre, so half its size is taken off to get the corner of its
        // box.
        const QRectF box(Space::toCanvas(at) - QPointF(ribbon.width() / 2, ribbon.height() / 2), ribbon);
        // In a clear case no laid box may touch the ribbon. The one case that is not clear has a
        // single box, which must overlap.
        for (const QRectF& laid : c.laid)
            EXPECT_EQ(box.intersects(laid), !c.clear) << at.x() << "," << at.y();
    }
}

TEST(MauBinhWords, TheLowestInstantWinOfTheTableNamesTheHand)
{
    // With two wins flagged at once, one word is given, that of sau_doi.
    Properties both;
    both.sau_doi = both.sanh_rong = true;
    Properties thirteenRed;
    thirteenRed.muoiba_lado = true;
    EXPECT_EQ(MAUBINH_GameManager::instantWinWord(both), "SÁU ĐÔI");
    EXPECT_EQ(MAUBINH_GameManager::instantWinWord(thirteenRed), "13 ĐỎ");
    EXPECT_EQ(MAUBINH_GameManager::instantWinWord({}), "");
}

TEST(MauBinhWords, ComparedChiAndTheEndReadAsTheServerCounts)
{
    // The cards are two pairs, which would read "Thú". The first flag replaces that and goes
    // before the second; the second alone gives "Binh lủng". The count follows with its sign, and
    // zero adds nothing: 2 gives "Thú +2", 0 just "Thú".
    const QList<CardData> twoPairs{{13, S}, {13, H}, {5, D}, {5, C}, {9, S}};
    EXPECT_EQ(MAUBINH_GameManager::compareLabel(twoPairs, 0, true, true), "Mậu binh");
    EXPECT_EQ(MAUBINH_GameManager::compareLabel(twoPairs, -3, false, true), "Binh lủng -3");
    EXPECT_EQ(MAUBINH_GameManager::compareLabel(twoPairs, 2, false, false), "Thú +2");
    EXPECT_EQ(MAUBINH_GameManager::compareLabel(twoPairs, 0, false, false), "Thú");

    // Builds a player's result with just the fields the end words depend on.
    const auto end = [](qint64 change, bool player, bool sapLang, bool sapHam) {
        UserData user;
        user.chipChange = change;
        user.isPlayer = player;
        user.properties.sap_lang = sapLang;
        user.properties.sap_ham = sapHam;
        return user;
    };
    // The sign of the change picks winning or losing words, and a sap flag replaces the plain
    // word: 6000 with sap_lang is "Sập làng", 2000 without it "Thắng".
    EXPECT_EQ(MAUBINH_GameManager::endWords(end(6000, true, true, false), 0, "Xu"), "Sập làng +6.000 Xu");
    EXPECT_EQ(MAUBINH_GameManager::endWords(end(2000, true, false, false), 0, "Xu"), "Thắng +2.000 Xu");
    EXPECT_EQ(MAUBINH_GameManager::endWords(end(-6000, true, false, true), 0, "Xu"), "Sập hầm -6.000 Xu");
    EXPECT_EQ(MAUBINH_GameManager::endWords(end(-1000, true, false, false), 0, "Xu"), "Thua -1.000 Xu");
    // Three cases stay silent: someone who is not a player, a second argument other than 0, and a
    // change of 0.
    EXPECT_EQ(MAUBINH_GameManager::endWords(end(1000, false, false, false), 0, "Xu"), "");
    EXPECT_EQ(MAUBINH_GameManager::endWords(end(1000, true, false, false), 3, "Xu"), "");
    EXPECT_EQ(MAUBINH_GameManager::endWords(end(0, true, false, false), 0, "Xu"), "");
}

TEST_F(MauBinhTableTest, TheDealLiesInItsSlotsWithLiveLabelsAndTheRowsOfFiveSwapWhole)
{
    deal(lungHand);
    EXPECT_EQ(game->state, MAUBINH_State::SORTING);
    EXPECT_TRUE(shown("MAUBINH_xepxong_btn"));
    EXPECT_TRUE(shown("MAUBINH_swapchi_btn"));
    EXPECT_FALSE(shown("MAUBINH_huyxep_btn"));
    EXPECT_EQ(plates(), (QStringList{"", "Binh lủng", ""}));
    EXPECT_TRUE(table->fadeCover == nullptr || table->fadeCover->isVisible());
    EXPECT_TRUE(card(13, S)->canTouch);

    // The rows of five change places as a whole, so the two pairs now lie in chi 1 above the
    // single pair and each plate gets its name.
    table->MAUBINH_DoiChiBtn_Click();
    run(0.5s);
    EXPECT_EQ(plates(), (QStringList{"Thú", "Dách", "Mậu Thầu"}));
    // After sorting, coordinate.x() is the slot's index. The king of spades goes from slot 5 to 0
    // and the nine of spades from 0 to 5, each keeping its place within its row.
    EXPECT_EQ(card(13, S)->coordinate.x(), 0);
    EXPECT_EQ(card(9, S)->coordinate.x(), 5);
    // The rows are read back as they would be submitted. Their number is asserted before indexing,
    // and the row of three must come through the swap unchanged.
    const QList<QList<CardData>> suites = *game->GetSuites();
    ASSERT_EQ(suites.size(), 3);
    EXPECT_EQ(suites[0].first(), CardData(13, S));
    EXPECT_EQ(suites[1].first(), CardData(9, S));
    EXPECT_EQ(suites[2], (QList<CardData>{{3, S}, {7, D}, {11, C}}));
}

TEST_F(MauBinhTableTest, TwoTapsSwapTwoCardsButNotOneWithItselfOrAMissingOneOrAfterSubmitting)
{
    deal(lungHand);
    Card* pairNine = card(9, S);
    Card* king = card(13, S);
    // Neither call may move the card or lose it: it is still in slot 0 afterwards.
    game->SwapCard(pairNine, pairNine);
    game->SwapCard(pairNine, nullptr);
    EXPECT_EQ(pairNine->coordinate.x(), 0);

    // Taps go to a card's centre in scene coordinates. The first selects the card; the second, on
    // another card, swaps the two and clears the selection.
    game->touchAt(pairNine->mapToScene(QPointF(pairNine->width() / 2, pairNine->height() / 2)));
    EXPECT_EQ(game->selectedCard, pairNine);
    game->touchAt(king->mapToScene(QPointF(king->width() / 2, king->height() / 2)));
    run(0.5s);
    EXPECT_EQ(pairNine->coordinate.x(), 5);
    EXPECT_EQ(king->coordinate.x(), 0);
    EXPECT_EQ(game->selectedCard, nullptr);

    // Submitted, the hand is one row: taps only pick a card.
    notice(client.OnUserSubmitSuite, ownId);
    run(0.5s);
    EXPECT_EQ(game->state, MAUBINH_State::SORTED);
    EXPECT_FALSE(shown("MAUBINH_xepxong_btn"));
    EXPECT_EQ(plates(), (QStringList{"", "", ""}));
    // The row's positions are no longer slot numbers, so the king's own position is noted and
    // compared. The second tap moves the selection to the king instead of swapping.
    const double before = king->coordinate.x();
    game->touchAt(pairNine->mapToScene(QPointF(pairNine->width() / 2, pairNine->height() / 2)));
    game->touchAt(king->mapToScene(QPointF(king->width() / 2, king->height() / 2)));
    EXPECT_EQ(king->coordinate.x(), before);
    EXPECT_EQ(game->selectedCard, king);
}

TEST_F(MauBinhTableTest, SubmissionsAndTakeBacksMoveTheSeatsAndTheTimerCountsOnFromWhatWasLeft)
{
    deal(lungHand);
    // Lets the clock run down well below its start, so that going on from what was left can be
    // told from starting again.
    run(10s);
    EXPECT_TRUE(IGUIM::isMauBinhGameStarted);
    // Another's take-back while the timer runs changes only his status.
    notice(client.OnUserSubmitSuite, botId);
    notice(client.OnUserCancelSubmitSuite, botId);
    EXPECT_TRUE(IGUIM::isMauBinhGameStarted);

    // The own submission stops the timer although the bot has not submitted. The five seconds that
    // follow pass with the clock standing still.
    notice(client.OnUserSubmitSuite, ownId);
    EXPECT_FALSE(IGUIM::isMauBinhGameStarted);
    run(5s);
    // After the own submit, anyone's take-back starts it again from the seconds left, not from the top.
    notice(client.OnUserCancelSubmitSuite, botId);
    EXPECT_TRUE(IGUIM::isMauBinhGameStarted);
    // Text that is not a number converts to 0, so the lower bound also catches an empty timer.
    const int left = timerText().toInt();
    EXPECT_GT(left, 60);
    EXPECT_LT(left, 80);
    EXPECT_EQ(game->state, MAUBINH_State::SORTED) << "another's take-back leaves the own row";

    // The own take-back is what returns the hand to its slots, and it needs a moment: the state is
    // checked after a second and a half.
    notice(client.OnUserCancelSubmitSuite, ownId);
    run(1.5s);
    EXPECT_EQ(game->state, MAUBINH_State::SORTING);
    EXPECT_TRUE(shown("MAUBINH_xepxong_btn"));
}

TEST_F(MauBinhTableTest, AMatchRebuiltFromTheRoomShowsTheHandAndASecondLaterItsSlots)
{
    // No start event is raised here. The cards arrive with the room's information and started set,
    // as for someone who joins a running match.
    GetRoomInfoData data;
    data.room.id = 41;
    data.room.started = true;
    UserData me = *ZODIR::me, bot = player(botId, 1);
    me.isPlayer = bot.isPlayer = true;
    data.users = {me, bot};
    data.cards = lungHand;
    answerRoomInfo(data);
    Card* king = card(13, S);
    ASSERT_TRUE(king);
    EXPECT_TRUE(king->property("isUp").toBool());
    // Right after the answer the hand lies face up in one row, and cards can be sorted only once
    // the slots are laid, which the next wait allows for.
    EXPECT_EQ(game->state, MAUBINH_State::SORTED);
    run(1.2s);
    EXPECT_EQ(game->state, MAUBINH_State::SORTING);
    EXPECT_TRUE(king->canTouch);
    EXPECT_EQ(plates(), (QStringList{"", "Binh lủng", ""}));
}

TEST_F(MauBinhTableTest, AHandThatWinsAsDealtOffersNoButtonsAndSubmitsItselfAfterTheDeal)
{
    // lungHand does not hold six pairs; the flag sent with the deal decides, not the cards.
    Properties sixPairs;
    sixPairs.sau_doi = true;
    deal(lungHand, sixPairs);
    EXPECT_FALSE(shown("MAUBINH_xepxong_btn"));
    EXPECT_FALSE(shown("MAUBINH_swapchi_btn"));
    // No submit event is raised by the test. The hand has to go to SORTED and stop the timer by
    // itself.
    run(1.5s);
    EXPECT_EQ(game->state, MAUBINH_State::SORTED);
    EXPECT_FALSE(IGUIM::isMauBinhGameStarted);
}

TEST_F(MauBinhTableTest, ComparedChiLieOnTheFeltWithTheirCountsAndTheOwnLeaveTheHand)
{
    deal(lungHand);
    // The index counts chi from 1, so 3 is the row of three cards. The own cards match the last
    // three slots of lungHand and the bot's are new to the table.
    MAUBINH_Chi third;
    third.index = 3;
    third.users = {{.userId = ownId, .numOfChiTaken = 0, .cards = {{3, S}, {7, D}, {11, C}}},
                   {.userId = botId, .numOfChiTaken = -1, .cards = {{2, S}, {4, H}, {6, C}}}};
    client.OnCompareChi.raise(std::make_shared<MAUBINH_Chi>(third));
    // The same chi again: its cards are already laid and nothing more leaves the hand.
    client.OnCompareChi.raise(std::make_shared<MAUBINH_Chi>(third));
    run(1s);
    // Thirteen less the three laid cards. Sending the chi twice must not take out more.
    EXPECT_EQ(game->cardsOnHand.size(), 10);
    EXPECT_FALSE(shown("MAUBINH_xepxong_btn"));
    // The count of chi hangs on the last card of a row, so that card is looked up for each player.
    const Card* ownOuter = game->cardsOnBoard.value(CardData(11, C).ToString());
    ASSERT_TRUE(ownOuter);
    EXPECT_EQ(ownOuter->headerWinTxt->text(), "+0") << "no chi won is drawn as a win";
    const Card* botFirst = game->cardsOnBoard.value(CardData(2, S).ToString());
    const Card* botLast = game->cardsOnBoard.value(CardData(6, C).ToString());
    ASSERT_TRUE(botFirst && botLast);
    EXPECT_EQ(botLast->headerLoseTxt->text(), "-1");
    // The bot sits on the right: his rows run from his card view towards the middle, three cards
    // one step in, centred under a row of five, and the chi taken beyond the row's far end.
    const double seatX = seatOf(botId)->badgePosition().x();
    // A row of three under a row of five starts one card further in, a step of 0.46, on top of the
    // row's own 0.3: 0.76 to the left of the seat's badge. The tolerance of 0.05 is far less than
    // a step, so a row that is not centred fails.
    EXPECT_NEAR(botFirst->worldPosition().x(), seatX - (1 * 0.46 + 0.3), 0.05);
    const QRectF screen(0, 0, 1280, 720);
    // Maps an item into the cards' folder, whatever its parent or scale, so that all boxes share
    // the screen's coordinates.
    const auto boxOf = [this](const QQuickItem* item) {
        return item->mapRectToItem(table->folderCard, QRectF(0, 0, item->width(), item->height()));
    };
    const QRectF badge = boxOf(botLast->headerImg);
    EXPECT_TRUE(screen.contains(badge)) << badge.x() << "," << badge.y();
    // This row runs leftwards, so beyond its far end means left of its last card.
    EXPECT_LT(badge.right(), boxOf(botLast).left()) << "beyond the row's far end, on the middle's side";
    for (const Card* card : {botFirst, botLast})
        EXPECT_TRUE(screen.contains(boxOf(card))) << boxOf(card).x();
}

TEST_F(MauBinhTableTest, AnInstantWinnersComparedChiReadMauBinhWithTheWordLaidOverThem)
{
    deal(lungHand);
    MAUBINH_Chi first;
    first.index = 1;
    // The own row is chi 1 of lungHand, its first five slots. The maubinh flag is set for this
    // player alone, so the word is due once.
    first.users = {{.userId = ownId, .numOfChiTaken = 2, .maubinh = true, .cards = lungHand.mid(0, 5)},
                   {.userId = botId, .numOfChiTaken = -2, .maubinh = false, .cards = {{2, S}, {2, D}, {4, C}, {4, H}, {6, S}}}};
    client.OnCompareChi.raise(std::make_shared<MAUBINH_Chi>(first));
    run(1s);
    QStringList words;
    // Collects the visible texts lying directly in the cards' folder. Items without a text
    // property give an invalid variant and are passed over; labels inside a card are not reached,
    // as they are not direct children.
    for (const QQuickItem* item : table->folderCard->childItems())
        if (const QVariant text = item->property("text"); text.isValid() && item->isVisible())
            words << text.toString();
    EXPECT_EQ(words.count("MẬU BINH"), 1) << words.join(", ").toStdString();

    // The eight cards left keep clear of the row laid beside them.
    const auto faceOf = [this](const QQuickItem* item) {
        return item->mapRectToItem(table->folderCard, QRectF(0, 0, item->width(), item->height()));
    };
    // Thirteen less five. Asserting the count first also keeps the loop below from passing on an
    // empty hand.
    ASSERT_EQ(game->cardsOnHand.size(), 8);
    for (const Card* held : std::as_const(game->cardsOnHand))
        for (const CardData& laid : lungHand.mid(0, 5))
            EXPECT_FALSE(faceOf(held).intersects(faceOf(game->cardsOnBoard.value(laid.ToString()))))
                << held->cardData.ToString().toStdString() << " over " << laid.ToString().toStdString();
}

TEST_F(MauBinhTableTest, TheEndFloatsTheMoneyAndPutsTheTableBackToWaiting)
{
    deal(lungHand);
    CardEndMatchData end;
    // Both results are set on copies, and the list is filled after the changes because it takes
    // copies again.
    UserData me = *ZODIR::me, bot = player(botId, 1);
    me.chipChange = 6000;
    me.isPlayer = bot.isPlayer = true;
    me.properties.sap_lang = true;
    bot.chipChange = -6000;
    end.users = {me, bot};
    client.OnEndMatch.raise(KivoMessagePack::SerializeObject(end));
    run(0.5s);
    // The flags, the timer and the sorting buttons must all be put back, since the next deal
    // starts from them; the invite button is offered again.
    EXPECT_TRUE(game->isEndMatch);
    EXPECT_FALSE(game->isStarting);
    EXPECT_FALSE(IGUIM::isMauBinhGameStarted);
    EXPECT_EQ(game->state, MAUBINH_State::SORTED);
    EXPECT_FALSE(shown("MAUBINH_xepxong_btn"));
    EXPECT_TRUE(shown("invite_btn"));
}
}  // namespace
