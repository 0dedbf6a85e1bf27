/*
 * Plays a poker table through the client's events: turns, blinds, calls, board rounds, pot splits
 * and the end of a match. The tests raise an event, step or run the clock, and read the buttons,
 * bets, pot and hand names that the table shows. At the end the hands turn up one per frame in the
 * order listed, and the pots wait until the last is up. Many tests therefore turn on what is
 * visible between two frames, and on what must be finished early when a new deal or a leaving
 * player cuts in.
 */
#include "../ChipTableFixture.h"
#include "BettingTable.h"
#include "CardRecords.h"
#include "LongConverter.h"
#include "PlayerView.h"
#include "PokerGameManager.h"
#include "TableRecords.h"
#include "widgets/Slider.h"

#include <QCoreApplication>

namespace {
constexpr qint32 S = CardData::SPADES, C = CardData::CLUBS, D = CardData::DIAMONDS, H = CardData::HEARTS;
}  // namespace

TEST(PokerWords, HandTypesAreNamedAndAnyOutsideThemIsMauThau)
{
    // Named types run from 2 to 14. The last four cases stand just outside that range on both
    // sides and must all fall back to the same words.
    const struct {
        int type;
        const char* name;
    } cases[] = {
        {2, "ĐÔI"}, {3, "THÚ"}, {6, "SẢNH HẠ"}, {13, "THÙNG PHÁ SẢNH THƯỢNG"}, {14, "TỨ QUÝ ÁT"},
        {1, "MẬU THẦU"}, {0, "MẬU THẦU"}, {-1, "MẬU THẦU"}, {15, "MẬU THẦU"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PokerGameManager::ValueCardHand(c.type), QString::fromUtf8(c.name)) << c.type;
    EXPECT_EQ(PokerGameManager::turnButtons(true, true), (QStringList{"POKER_check_btn", "LIENG_raise_btn", "LIENG_fold_btn"}));
    EXPECT_EQ(PokerGameManager::turnButtons(true, false), (QStringList{"LIENG_call_btn", "LIENG_raise_btn", "LIENG_fold_btn"}));
    // Without the turn there are no buttons, even when a check would be allowed.
    EXPECT_TRUE(PokerGameManager::turnButtons(false, true).isEmpty());
}

namespace {
class PokerTableTest : public ChipTableFixture {
protected:
    PokerGameManager* game = nullptr;

    void SetUp() override
    {
        openChipTable({.lobby = 35,
                       .code = "POKER",
                       .manager = "PokerGameManager",
                       .buttons = {"LIENG_call_btn", "LIENG_raise_btn", "LIENG_fold_btn", "POKER_check_btn"},
                       .parts = "    Label { id: readyWords }\n    PokerExtras { id: poker }",
                       .bindings = "        readyText: readyWords\n"
                                   "        communityCards: [poker.card0, poker.card1, poker.card2, poker.card3, poker.card4]\n"
                                   "        objDealer: poker.dealer; slidePoker: poker.raise; trsPosPotPoker: poker.pot"});
        // A fatal assertion inside openChipTable ends just that function, so SetUp has to look for
        // it before going on with a table that may not exist.
        ASSERT_FALSE(HasFatalFailure());
        // The cast gives null if the table was built with another manager, and the next line stops
        // the test there.
        game = qobject_cast<PokerGameManager*>(table->gameManager);
        ASSERT_TRUE(game);
    }

    // Reads the text shown at the seat, with dots between thousands, and not the amount behind it.
    QString bet(qint32 userId) const { return seatOf(userId)->betMoneyView->moneyNumber->number->text(); }
    // A missing label and a hidden one both read as an empty name, so tests can ask what the
    // player sees without caring which it is.
    QString handName() const { return game->TxtValueHand && game->TxtValueHand->isVisible() ? game->TxtValueHand->property("text").toString() : QString(); }
    // Runs two seconds so that the deal is over and the hand's name is up when it returns. Tests
    // that look at the moment before raise the event themselves.
    void start(const QList<CardData>& hand, int handType)
    {
        TurnData data;
        data.userId = ownId;
        data.cards = hand;
        data.handType = handType;
        client.OnStartMatch.raise(KivoMessagePack::SerializeObject(data));
        run(2s);
    }
    /// The blinds of a room bet of 1.000: the bot on his right small, the one across big, he deals.
    void postBlinds()
    {
        // The clock is not run here: a caller that wants to see the bets has to run it, and one
        // that tests a late refill can choose when.
        auto blinds = std::make_shared<CasinoTurnData>();
        blinds->smallBlind = botId;
        blinds->bigBlind = otherBotId;
        blinds->dealer = ownId;
        blinds->room.bet = 1000;
        client.OnNotifyChickenBet.raise(blinds);
    }
    // The change is signed: a loss is negative, and the changes in one end here add up to zero.
    struct Hand {
        qint32 id;
        qint64 change;
        QList<CardData> cards;
    };
    /// The end of a match listing each hand in order: the player at seat 0, the bot on his right at 1, the other at 2.
    static TurnData endWith(std::initializer_list<Hand> hands)
    {
        // The order of the list is the order in which the hands turn up. Every hand gets type 2, a
        // pair, whatever its cards.
        TurnData end;
        for (const Hand& hand : hands) {
            UserData user = player(hand.id, hand.id == ownId ? 0 : hand.id == botId ? 1 : 2);
            user.isPlayer = true;
            user.chipChange = hand.change;
            user.extra = {.cards = hand.cards, .handType = 2};
            end.users.append(user);
        }
        return end;
    }
    // The board is the whole board so far, not just the new cards, and the pot is the total after
    // the round's bets.
    void round(const QList<CardData>& board, qint64 pot, int handType)
    {
        TurnData data;
        data.common_cards = board;
        data.pot = pot;
        data.handType = handType;
        notice(client.OnPokerRound, data);
        run(1s);
    }

};
}  // namespace

TEST_F(PokerTableTest, TheTurnOffersCheckOrCallAndTheRaiseSliderRunsFromABigBlindToTheStack)
{
    // The last argument of turn says whether he may check, so the check button stands in for the
    // call.
    client.OnSetTurn.raise([] {
        auto data = turn(ownId, {}, true);
        data->maxBet = 9500;
        return data;
    }());
    step();
    EXPECT_TRUE(shown("POKER_check_btn"));
    EXPECT_FALSE(shown("LIENG_call_btn"));
    EXPECT_TRUE(shown("LIENG_raise_btn") && shown("LIENG_fold_btn"));
    UISlider* raise = table->slidePoker;
    EXPECT_EQ(raise->MaxMoneyBet, 9500);
    // The slider counts in room bets of 1.000. Its least is 2, a big blind of 2.000, and its most
    // is 10, because 9.500 needs a tenth, partly filled step.
    EXPECT_EQ(raise->slider->minimum(), 2);
    EXPECT_EQ(raise->slider->maximum(), 10);
    EXPECT_EQ(raise->GetValuePoker(1000), 2000) << "untouched, the slider raises a big blind";
    // The first press opens the slider and sends nothing; the second sends its amount.
    link.frames.clear();
    table->LIENG_raise_btn_click();
    EXPECT_TRUE(table->isSliderPokerShow);
    EXPECT_TRUE(link.frames.isEmpty());
    raise->SetValue(10);
    // Ten steps would be 10.000, more than he has, so the amount is cut to 9.500.
    EXPECT_EQ(raise->GetValuePoker(1000), 9500) << "capped at the stack";
    table->LIENG_raise_btn_click();
    EXPECT_EQ(link.codes(), QList<int>{28});
    // After sending, the slider falls back to 2 steps, so the next raise does not start from the
    // old amount.
    EXPECT_EQ(raise->GetValuePoker(1000), 2000) << "back at its least";

    client.OnSetTurn.raise(turn(ownId, {}, false));
    step();
    EXPECT_TRUE(shown("LIENG_call_btn"));
    EXPECT_FALSE(shown("POKER_check_btn"));
    // When the turn passes to another, the four buttons go, whatever that player may do.
    client.OnSetTurn.raise(turn(botId, {}, false));
    step();
    EXPECT_FALSE(shown("LIENG_call_btn") || shown("POKER_check_btn") || shown("LIENG_raise_btn") || shown("LIENG_fold_btn"));
}

TEST_F(PokerTableTest, BlindsShowOneAndTwoRoomBetsAndARoundsPotIsCollectedOnce)
{
    postBlinds();
    run(1s);
    // With a room bet of 1.000, the small blind is one bet and the big blind two.
    EXPECT_EQ(bet(botId), QStringLiteral("1.000"));
    EXPECT_EQ(bet(otherBotId), QStringLiteral("2.000"));
    EXPECT_TRUE(table->ObjDealer->isVisible());

    // A call that adds nothing leaves the bet; one that adds shows it.
    notice(client.OnUserCall, TurnData{.userId = botId, .total_chips = 1000, .call_chips = 0});
    run(1s);
    EXPECT_EQ(bet(botId), QStringLiteral("1.000"));
    notice(client.OnUserCall, TurnData{.userId = botId, .total_chips = 2000, .call_chips = 1000});
    run(1s);
    EXPECT_EQ(bet(botId), QStringLiteral("2.000"));
    // Now the three players stand at 2.000 each, which makes the pot of 6.000 that the next round
    // reports.
    notice(client.OnUserCall, TurnData{.userId = ownId, .total_chips = 2000, .call_chips = 2000});

    const QList<CardData> flop{{2, S}, {9, H}, {13, D}};
    round(flop, 6000, 2);
    EXPECT_EQ(game->currentPot, 6000);
    EXPECT_NE(bet(botId), QStringLiteral("2.000")) << "the round's bets went to the pot";
    ASSERT_TRUE(game->valueTxtPot && game->objChipPot);
    EXPECT_TRUE(game->valueTxtPot->isVisible() && game->objChipPot->isVisible());
    EXPECT_EQ(game->valueTxtPot->property("text").toString(), LongConverter::ToK(6000));

    // Nobody bet on the turn: the same pot is not gathered again.
    notice(client.OnUserCall, TurnData{.userId = botId, .total_chips = 2500, .call_chips = 500});
    run(1s);
    // Read just before the round, so the check below compares with what was really on show.
    const QString standing = bet(botId);
    // The pot is still 6.000, equal to currentPot, so nothing is gathered and the bet stays at the
    // seat. Collecting on each round would wipe a bet that the pot doesn't yet hold.
    round(flop + QList<CardData>{{5, C}}, 6000, 2);
    EXPECT_EQ(bet(botId), standing);

    // The split puts the round pot away before the pots fly.
    TurnData split;
    // One pot, taken whole by the bot. Its arrival alone hides the round's pot; no end of match is
    // needed.
    split.pots = {{.order = 1, .takenUserId = botId, .totalKoins = 6000}};
    notice(client.OnCalculatePot, split);
    EXPECT_FALSE(game->valueTxtPot->isVisible() || game->objChipPot->isVisible());
}

TEST_F(PokerTableTest, TheHandsNameFollowsTheBoardReadsUpBoAfterAFoldAndWaitsForEachDeal)
{
    start({{12, S}, {12, H}}, 2);
    // Type 2 gives the name of a pair; the third queen on the board then raises the type to 4.
    EXPECT_EQ(handName(), QStringLiteral("ĐÔI"));
    round({{2, S}, {9, H}, {12, D}}, 6000, 4);
    EXPECT_EQ(handName(), QStringLiteral("SÁM CÔ"));
    // From here the rounds still carry type 4, but the name must stay with the fold until the next
    // deal.
    notice(client.OnUserFold, TurnData{.userId = ownId});
    round({{2, S}, {9, H}, {12, D}, {5, C}}, 8000, 4);
    EXPECT_EQ(handName(), QStringLiteral("ÚP BỎ"));
    round({{2, S}, {9, H}, {12, D}, {5, C}, {7, C}}, 8000, 4);
    EXPECT_EQ(handName(), QStringLiteral("ÚP BỎ"));

    // At the next deal the last match's name is down until this one's comes.
    TurnData next;
    // Raised by hand instead of through start, whose two seconds would run past the moment when no
    // name may show.
    next.userId = ownId;
    next.cards = {{3, S}, {8, H}};
    next.handType = 1;
    client.OnStartMatch.raise(KivoMessagePack::SerializeObject(next));
    step();
    EXPECT_EQ(handName(), QString());
    run(2s);
    EXPECT_EQ(handName(), QStringLiteral("MẬU THẦU"));
}

TEST_F(PokerTableTest, AGainLightsTheBestFiveEvenInASpecialEndWhereNoMoneyFloats)
{
    start({{1, S}, {1, H}}, 2);
    const QList<CardData> board{{1, D}, {9, H}, {9, C}, {5, C}, {2, D}};
    // Three aces and two nines are now within reach: two aces in the hand, and an ace and two
    // nines on the board.
    round(board, 6000, 9);
    TurnData end;
    end.specialty = 1;
    for (const qint32 id : {ownId, botId}) {
        UserData user = player(id, id == ownId ? 0 : 1);
        user.isPlayer = true;
        user.chipChange = id == ownId ? 5700 : -3000;
        // His own entry carries just the best five, as his cards are already face up; the bot's
        // has cards to show and a type to name them by.
        if (id == ownId)
            user.extra.bestHand = {{1, S}, {1, H}, {1, D}, {9, H}, {9, C}};
        else
            user.extra = {.cards = {{13, S}, {12, S}}, .handType = 2};
        end.users.append(user);
    }
    client.OnEndMatch.raise(KivoMessagePack::SerializeObject(end));
    step();
    // Two cards of the five are in his hand and three on the board, so the count is 5. The five of
    // clubs and the two of diamonds must stay dark.
    int lit = 0;
    for (Card* card : table->CommunityCards)
        lit += card->isHighlight ? 1 : 0;
    for (Card* card : std::as_const(game->cardsOnHand))
        lit += card->isHighlight ? 1 : 0;
    EXPECT_EQ(lit, 5);
    for (const QString& word : floatingWords())
        EXPECT_FALSE(word.contains(QStringLiteral("5.700"))) << "a special end floats no money";
    // The end must leave no betting button behind from the last turn.
    EXPECT_FALSE(shown("LIENG_call_btn") || shown("LIENG_raise_btn"));
    run(1s);
    // Items marked for deletion stay among the folder's children until this event is delivered;
    // without it, an old label could be read as a live one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList names;
    // The plaques that name a hand are told apart by a pot property that exists and is false.
    for (QQuickItem* item : table->folderCard->childItems())
        if (item->property("pot").isValid() && !item->property("pot").toBool() && item->isVisible())
            names << item->property("text").toString();
    EXPECT_TRUE(names.contains(QStringLiteral("ĐÔI"))) << "the bot's shown hand is named by its type";
}

TEST_F(PokerTableTest, HisOwnBetTakenPutsHisButtonsAwayEvenWhenItClosesTheRound)
{
    // A bet that closes the river is followed by the board or the end, not by a turn: his buttons
    // must not stay to be tapped again, out of turn.
    using Notice = decltype(&WarpClientEvents::OnUserCall);
    // The events share one type, so pointers to these members can be looped over and every kind of
    // bet goes through the same checks.
    for (const Notice bet : {&WarpClientEvents::OnUserCall, &WarpClientEvents::OnUserRaise, &WarpClientEvents::OnUserFold}) {
        // The turn is given again on each pass, as the pass before ended with the buttons put
        // away.
        client.OnSetTurn.raise(turn(ownId, {}, false));
        step();
        ASSERT_TRUE(shown("LIENG_call_btn") && shown("LIENG_raise_btn") && shown("LIENG_fold_btn"));
        // Opens the slider without sending, so the test also shows that an open slider closes with
        // the buttons.
        table->LIENG_raise_btn_click();
        ASSERT_TRUE(table->isSliderPokerShow);
        // Another's bet comes first: clearing the buttons on any bet at all would pass the later
        // check but fail here.
        notice(client.*bet, TurnData{.userId = botId, .total_chips = 2000, .call_chips = 1000});
        EXPECT_TRUE(shown("LIENG_call_btn")) << "another's bet leaves his turn as it is";
        notice(client.*bet, TurnData{.userId = ownId, .total_chips = 2000, .call_chips = 1000});
        EXPECT_FALSE(shown("LIENG_call_btn") || shown("POKER_check_btn") || shown("LIENG_raise_btn")
                     || shown("LIENG_fold_btn"));
        EXPECT_FALSE(table->isSliderPokerShow);
    }
}

TEST_F(PokerTableTest, AShowdownTurnsAHandUpAFrameAndTheNextMatchFindsEveryOneUpBeforeItsDeal)
{
    start({{1, S}, {1, H}}, 2);
    round({{1, D}, {9, H}, {9, C}, {5, C}, {2, D}}, 6000, 9);
    // The hands turn up in this order: the bot, the other bot, then the player, whose own entry
    // lists no cards.
    const TurnData end = endWith({{botId, -3000, {{13, S}, {12, S}}}, {otherBotId, 5000, {{7, D}, {7, C}}}, {ownId, -2000, {}}});
    // Counts the cards on the board that belong to one player, passing over empty entries.
    const auto shownBy = [this](qint32 id) {
        int n = 0;
        for (const Card* card : std::as_const(game->cardsOnBoard))
            n += card && card->userId == id ? 1 : 0;
        return n;
    };
    client.OnEndMatch.raise(KivoMessagePack::SerializeObject(end));
    TurnData split;
    split.pots = {{.order = 1, .takenUserId = otherBotId, .totalKoins = 6000}};
    // The split arrives before the second hand is up and has to be held back, with the round's pot
    // still on show.
    client.OnCalculatePot.raise(std::make_shared<TurnData>(split));
    EXPECT_EQ(shownBy(botId), 2) << "the first hand turns up on the end's own frame";
    EXPECT_EQ(shownBy(otherBotId), 0) << "the next waits for a frame of its own";
    EXPECT_TRUE(game->valueTxtPot->isVisible()) << "the pots fly only once every hand is up";

    // The next match comes before the last hand is up: every one turns up first, then the deal.
    TurnData deal;
    deal.userId = ownId;
    deal.cards = {{3, S}, {4, H}};
    // No frame has passed since the end, so two hands and the split are still waiting. The deal
    // must finish them at once, in order, before it clears the table.
    client.OnStartMatch.raise(KivoMessagePack::SerializeObject(deal));
    postBlinds();
    const QStringList words = floatingWords();
    // The three amounts belong to the three hands, so finding each proves that none was skipped in
    // the rush.
    for (const char* money : {"3.000", "5.000", "2.000"})
        EXPECT_TRUE(words.join('|').contains(QLatin1String(money))) << money << " floated at the end";
    EXPECT_FALSE(game->valueTxtPot->isVisible()) << "the end's pots flew before the deal";
    // Long enough for anything left over from the old end to appear and wipe the new blinds or lay
    // old cards over the deal.
    run(2s);
    EXPECT_EQ(shownBy(botId) + shownBy(otherBotId), 0) << "no hand of the last match turns up over the deal";
    EXPECT_EQ(bet(botId), QStringLiteral("1.000"));
    EXPECT_EQ(bet(otherBotId), QStringLiteral("2.000")) << "no late seat refill wipes the blinds";
    EXPECT_EQ(game->cardsOnHand.size(), 2);
}

// A player out of chips leaves with the end, in the same poll: his own hand is settled before his seat
// empties, and the other hands still turn up a seat a frame.
TEST_F(PokerTableTest, APlayerLeavingAsTheShowdownBeginsFinishesHisOwnHandAloneBeforeHisSeatEmpties)
{
    start({{1, S}, {1, H}}, 2);
    round({{1, D}, {9, H}, {9, C}, {5, C}, {2, D}}, 6000, 9);
    // The one who leaves is last in the list, with the player's own hand still waiting before him.
    const TurnData end = endWith({{botId, 5000, {{13, S}, {12, S}}}, {ownId, -2000, {}}, {otherBotId, -3000, {{7, D}, {7, C}}}});
    // Looks for the amount anywhere in the words now floating, so a sign beside it makes no
    // difference.
    const auto floated = [this](const char* money) { return floatingWords().join('|').contains(QLatin1String(money)); };
    client.OnEndMatch.raise(KivoMessagePack::SerializeObject(end));
    auto left = std::make_shared<Room>();
    left->userId = otherBotId;
    // Leaving settles his entry out of turn, while his seat can still be found; the other entries
    // keep their place in the queue.
    client.OnLeaveRoom.raise(left, 0);
    EXPECT_TRUE(floated("5.000")) << "the first hand on the end's own frame";
    EXPECT_FALSE(IGUIM::GetPlayersOnBoard()->contains(otherBotId));
    EXPECT_FALSE(floated("2.000")) << "the hand between them waits for its own frame";
    // One frame is enough for the next hand, which is the player's own loss of 2.000.
    step();
    EXPECT_TRUE(floated("2.000"));
    run(1s);
    // His hand was settled at his seat before it emptied: his loss never comes to the felt's plaque after.
    EXPECT_FALSE(floated("3.000"));
    // Just the leaver's seat empties; the winner stays on the table.
    EXPECT_TRUE(IGUIM::GetPlayersOnBoard()->contains(botId));
}

TEST_F(PokerTableTest, TheShowdownsPlaquesAreMadeAheadInTheMatchAndKeptHiddenForTheNext)
{
    // Delivers pending deletions first, so the list holds living plaques. The player's own hand
    // name has the same property and is left out, as it is not one of those made for the showdown.
    const auto plaques = [this] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QQuickItem*> made;
        for (QQuickItem* item : table->folderCard->childItems())
            if (item->property("pot").isValid() && !item->property("pot").toBool() && item != game->TxtValueHand)
                made << item;
        return made;
    };
    // The player himself is not in this end, so two plaques are needed and the third stays spare.
    const auto showdown = [this] {
        TurnData end;
        for (const auto& [id, cards] : {std::pair{botId, QList<CardData>{{13, S}, {12, S}}},
                                        std::pair{otherBotId, QList<CardData>{{7, D}, {7, C}}}}) {
            UserData user = player(id, id == botId ? 1 : 2);
            user.isPlayer = true;
            user.chipChange = id == botId ? -1000 : 1000;
            user.extra = {.cards = cards, .handType = 2};
            end.users.append(user);
        }
        client.OnEndMatch.raise(KivoMessagePack::SerializeObject(end));
        run(1s);
    };
    // The second match proves the reuse: three spares again after the deal means that the two
    // shown in the first were given back.
    for (int match = 0; match < 2; ++match) {
        SCOPED_TRACE(match);
        start({{1, S}, {1, H}}, 2);
        // The plaques are made this long after the deal, so a shorter run would find none ready.
        run(BettingTable::plaquesAfterDeal);
        const QList<QQuickItem*> ahead = plaques();
        EXPECT_EQ(game->betting().sparePlaques(), 3) << "one for every seat, made while the match is played";
        for (const QQuickItem* plaque : ahead)
            EXPECT_FALSE(plaque->isVisible());
        showdown();
        const QList<QQuickItem*> shown = plaques();
        // Comparing the pointers, not just the number, shows that the very same items are used.
        EXPECT_EQ(shown, ahead) << "the showdown makes none";
        QStringList names;
        for (const QQuickItem* plaque : shown)
            if (plaque->isVisible())
                names << plaque->property("text").toString();
        EXPECT_EQ(names.size(), 2) << names.join('|').toStdString();
        // Three were ready and two are in use, which leaves one.
        EXPECT_EQ(game->betting().sparePlaques(), 1);
    }
    // The next deal hides them with their hands, and none is deleted.
    const QList<QQuickItem*> last = plaques();
    start({{1, S}, {1, H}}, 2);
    // The same pointers after another deal show that nothing was deleted and nothing made in its
    // place.
    EXPECT_EQ(plaques(), last);
    for (const QQuickItem* plaque : last)
        EXPECT_FALSE(plaque->isVisible());
}
