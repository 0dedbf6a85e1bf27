/*
 * Plays Liêng on a table with the player and two bots by raising the client's notices, and checks
 * the hand names, bets, buttons, floating words and pots that follow. SetUp() opens the table and
 * keeps its manager in game; playMatch() sends a whole match in the order deal, ante, bets, end,
 * pots, and the tests look at what is left. Several tests compare boxes in scene coordinates to
 * see that nothing covers anything else. Others count frames, because an end is worked off one
 * seat at a time and the pots wait for the last.
 */
#include "../ChipTableFixture.h"
#include "BettingTable.h"
#include "CardRecords.h"
#include "LIENG_GameManager.h"
#include "LiengRules.h"
#include "PlayerView.h"
#include "TableRecords.h"
#include "dealer/ChipSprite.h"

#include <QCoreApplication>
#include <functional>

namespace {
constexpr qint32 S = CardData::SPADES, C = CardData::CLUBS, D = CardData::DIAMONDS, H = CardData::HEARTS;
}  // namespace

namespace {
class LiengTableTest : public ChipTableFixture {
protected:
    // Found again in SetUp() for each test; the table's manager, not owned here.
    LIENG_GameManager* game = nullptr;

    void SetUp() override
    {
        // The countdown plaque is added and bound to the table because one test reads its box
        // through coundownTimeStartMatch. It is centred on a screen 1280 wide.
        openChipTable({.lobby = 15,
                       .code = "LIENG",
                       .manager = "LIENG_GameManager",
                       .buttons = {"LIENG_call_btn", "LIENG_raise_btn", "LIENG_fold_btn"},
                       .parts = "    StartCountdownPlaque { id: countdown; x: (1280 - width) / 2; y: 290; z: 1 }\n",
                       .bindings = "        coundownTimeStartMatch: countdown\n"
                                   "        coundownTimeStartMatchText: countdown.text\n"});
        // A fatal failure inside openChipTable() only leaves that function. Without this check
        // SetUp() would go on to use a table that may not be there.
        ASSERT_FALSE(HasFatalFailure());
        game = qobject_cast<LIENG_GameManager*>(table->gameManager);
        ASSERT_TRUE(game);
    }

    /// The hand names standing on the felt.
    QStringList names() const
    {
        // Items given to deleteLater() stay children of the felt until this event is delivered.
        // Without it names already dropped would still be listed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList list;
        // Hand names and pot amounts both carry a "pot" property, false for a name and true for an
        // amount. Cards and other items have none and fall out at isValid().
        for (QQuickItem* item : table->folderCard->childItems())
            if (item->property("pot").isValid() && !item->property("pot").toBool() && item->isVisible())
                list << item->property("text").toString();
        return list;
    }
    /// One whole match as the portal tells it: the deal, the ante, a raise, a call, a fold, the end and
    /// the pots, then `after` on the clock.
    void playMatch(const QList<CardData>& hand, Seconds after = Seconds(4))
    {
        // The amounts fit together: each antes 1000, the bot raises to 3000, the player calls to
        // 3000 and the other bot folds at 1000, which makes the one pot of 7000.
        TurnData start;
        start.cards = hand;
        client.OnStartMatch.raise(KivoMessagePack::SerializeObject(start));
        // Time for the deal to settle and the hand's name to appear before the betting starts.
        run(3s);
        auto ante = std::make_shared<CasinoTurnData>();
        for (const qint32 id : {ownId, botId, otherBotId}) {
            UserData user = player(id, 0);
            user.isPlayer = true;
            user.total_chips = 1000;
            ante->users.append(user);
        }
        client.OnNotifyChickenBet.raise(ante);
        step();
        client.OnSetTurn.raise(turn(botId, {}, true));
        step();
        notice(client.OnUserRaise, TurnData{.userId = botId, .properties = {}, .total_chips = 3000, .bet = 2000});
        client.OnSetTurn.raise(turn(ownId));
        step();
        notice(client.OnUserCall, TurnData{.userId = ownId, .total_chips = 3000, .call_chips = 2000});
        notice(client.OnUserFold, TurnData{.userId = otherBotId});
        TurnData end;
        for (const qint32 id : {ownId, botId, otherBotId}) {
            UserData user = player(id, id == ownId ? 0 : id == botId ? 1 : 2);
            user.isPlayer = true;
            user.chipChange = id == botId ? 3800 : id == ownId ? -3000 : -1000;
            // Queen, king and ace are a straight, so the winner's hand is named LIÊNG. The one who
            // folded sends cards of -1, which lie as backs and read ÚP BỎ. The player's record
            // carries no cards, as his hand is already on the table.
            if (id == botId)
                user.extra.cards = {{12, S}, {13, S}, {1, S}};
            if (id == otherBotId)
                user.extra.cards = {{-1, -1}, {-1, -1}, {-1, -1}};
            end.users.append(user);
        }
        client.OnEndMatch.raise(KivoMessagePack::SerializeObject(end));
        step();
        TurnData split;
        split.pots = {{.order = 1, .takenUserId = botId, .totalKoins = 7000}};
        notice(client.OnCalculatePot, split);
        run(after);
    }
    // The item's box in the scene, so that items with different parents can be compared.
    static QRectF sceneBox(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }
    /// The plates of the floating words shown whose text `keep` takes.
    QList<QRectF> wordPlates(const std::function<bool(const QString&)>& keep) const
    {
        QList<QRectF> plates;
        for (const auto& [text, plate] : floatingPlates())
            if (keep(text))
                plates << plate;
        return plates;
    }

};
}  // namespace

TEST_F(LiengTableTest, TurnsShowCallAndRaiseAndFoldOnlyWhenHeOwes)
{
    // The last argument is true when there is no bet to answer, and folding is then not offered.
    // With false the same turn brings the fold button too.
    client.OnSetTurn.raise(turn(ownId, {}, true));
    step();
    EXPECT_TRUE(shown("LIENG_call_btn"));
    EXPECT_TRUE(shown("LIENG_raise_btn"));
    EXPECT_FALSE(shown("LIENG_fold_btn"));
    client.OnSetTurn.raise(turn(ownId, {}, false));
    step();
    EXPECT_TRUE(shown("LIENG_fold_btn"));
    // Another's turn has to put away all three, the fold button of the turn before included.
    client.OnSetTurn.raise(turn(botId, {}, false));
    step();
    EXPECT_FALSE(shown("LIENG_call_btn") || shown("LIENG_raise_btn") || shown("LIENG_fold_btn"));
}

TEST_F(LiengTableTest, ARaiseSetsTheStatusUnlessAllInAndAnOwnFoldGreysAndRenamesTheHand)
{
    PlayerView* bot = seatOf(botId);
    // The status tells the bet of 5000, not the total of 6000 the seat has put in.
    notice(client.OnUserRaise, TurnData{.userId = botId, .total_chips = 6000, .bet = 5000});
    EXPECT_EQ(action(botId), QStringLiteral("Tố thêm +5.000"));
    EXPECT_TRUE(floatingWords().contains(QStringLiteral("Tố")));
    notice(client.OnUserRaise, TurnData{.userId = botId, .properties = {.user_allin = true}, .total_chips = 9000, .bet = 5000});
    EXPECT_EQ(action(botId), QStringLiteral("Tố thêm +5.000")) << "all in, the status stays";
    EXPECT_TRUE(floatingWords().contains(QStringLiteral("Xả láng")));
    // The total is taken over even when an all-in leaves the status alone.
    EXPECT_EQ(bot->userData()->total_chips, 9000);

    TurnData start;
    start.cards = {{9, S}, {8, H}, {13, D}};
    client.OnStartMatch.raise(KivoMessagePack::SerializeObject(start));
    run(3s);
    // 9 + 8 = 17, and the king does not change the last digit, so the hand reads 7.
    EXPECT_EQ(names(), QStringList{"7"});
    // Read before the fold, to have a colour to compare the greyed cards with. The cards stay in
    // cardsOnHand after folding.
    const QColor dealt = game->cardsOnHand.value(CardData(9, S).ToString())->contentImg->color();
    notice(client.OnUserFold, TurnData{.userId = ownId});
    EXPECT_TRUE(game->isUserFold);
    EXPECT_EQ(names(), QStringList{"ÚP BỎ"});
    for (const Card* card : std::as_const(game->cardsOnHand))
        EXPECT_NE(card->contentImg->color(), dealt) << "a folded hand is greyed";
    // A fold of one who is not seated is still heard.
    notice(client.OnUserFold, TurnData{.userId = 999});
    EXPECT_TRUE(game->betting().isFolded(999));
}

TEST_F(LiengTableTest, AMatchPlayedTwiceLeavesOneOwnNameAndNoneOfTheFirstShownHands)
{
    playMatch({{9, S}, {8, H}, {13, D}});
    // The bot's straight is named under its cards, the fold's backs read "ÚP BỎ", the own name stands.
    QStringList first = names();
    // Sorted because the order of the felt's children depends on which name was made first.
    first.sort();
    EXPECT_EQ(first, (QStringList{"7", "LIÊNG", "ÚP BỎ"}));
    EXPECT_EQ(game->statusLieng, LIENG_GameManager::StatusLieng::UpdateUI);

    playMatch({{5, S}, {5, H}, {5, D}});
    TurnData start;
    // Ace, two and three are named LIÊNG, just like the bot's hand in the matches before. The list
    // must hold exactly one entry, so a bot's name left lying would show as a second.
    start.cards = {{1, S}, {2, H}, {3, D}};
    client.OnStartMatch.raise(KivoMessagePack::SerializeObject(start));
    run(3s);
    EXPECT_EQ(names(), QStringList{"LIÊNG"});
}

TEST_F(LiengTableTest, TheEndsMoneyWordsStandOffTheAvatarsAndTheCountdownOffThePotsAndTheWords)
{
    // Only 0.6 s after the pots, while the amounts, chips and words are still up. After the usual
    // four seconds the pots' amounts would be gone and there would be nothing to compare.
    playMatch({{9, S}, {8, H}, {13, D}}, Seconds(0.6));
    QList<QRectF> avatars;
    for (const qint32 id : {ownId, botId, otherBotId})
        avatars << sceneBox(seatOf(id)->avatarView->imageAvatar);
    // Each money word's plate (the match's raise, call and fold may still stand by).
    const QList<QRectF> words = wordPlates([](const QString& text) { return text.endsWith(QStringLiteral(" Xu")); });
    ASSERT_EQ(words.size(), 3) << "a change at each seat";
    for (const QRectF& word : words)
        for (const QRectF& avatar : avatars)
            EXPECT_FALSE(word.intersects(avatar)) << word.x() << "," << word.y() << " over " << avatar.x() << "," << avatar.y();
    const QRectF countdown = sceneBox(table->coundownTimeStartMatch);
    // Counts amounts and chips together. The check for two after the loops shows that they met
    // something on the felt.
    int pots = 0;
    for (const QQuickItem* item : table->folderCard->childItems())
        if (item->property("pot").toBool() && item->isVisible()) {
            ++pots;
            EXPECT_FALSE(countdown.intersects(sceneBox(item))) << "a pot's amount";
        }
    for (const ChipSprite* chip : table->findChildren<ChipSprite*>())
        if (chip->rect() && chip->rect()->isVisible() && chip->rect()->opacity() > 0) {
            ++pots;
            EXPECT_FALSE(countdown.intersects(sceneBox(chip->rect()))) << "a pot's chip";
        }
    EXPECT_GE(pots, 2);
    for (const QRectF& word : words)
        EXPECT_FALSE(countdown.intersects(word));
}

TEST_F(LiengTableTest, ARaiseACallAndAFoldStandOffEveryFaceAndTagAndInsideTheScreen)
{
    // Dealt in, the seat on the right raises, the one across calls, the player folds.
    TurnData start;
    start.cards = {{9, S}, {8, H}, {13, D}};
    client.OnStartMatch.raise(KivoMessagePack::SerializeObject(start));
    run(3s);
    notice(client.OnUserRaise, TurnData{.userId = botId, .total_chips = 3000, .bet = 2000});
    notice(client.OnUserCall, TurnData{.userId = otherBotId, .total_chips = 3000, .call_chips = 2000});
    notice(client.OnUserFold, TurnData{.userId = ownId});
    QList<QRectF> avatars, tags, cards;
    for (const Card* card : table->folderCard->findChildren<Card*>())
        if (card->isVisible())
            cards << sceneBox(card);
    // At least the player's own three, or the comparison with the cards below would prove nothing.
    ASSERT_GE(cards.size(), 3);
    for (const qint32 id : {ownId, botId, otherBotId}) {
        avatars << sceneBox(seatOf(id)->avatarView->imageAvatar);
        // The tag is the item around the status text. It must be visible, since the box of a
        // hidden one says nothing about what is covered on screen.
        const QQuickItem* tag = seatOf(id)->statusText->parentItem();
        ASSERT_TRUE(tag->isVisible()) << id;
        tags << sceneBox(tag);
    }
    const QStringList said{BettingTable::raiseWord, BettingTable::callWord, BettingTable::foldWord};
    const QList<QRectF> words = wordPlates([&](const QString& text) { return said.contains(text); });
    ASSERT_EQ(words.size(), 3);
    for (qsizetype i = 0; i < words.size(); ++i) {
        // The whole plate has to lie inside the 1280 by 720 screen, not just touch it.
        EXPECT_TRUE(QRectF(0, 0, 1280, 720).contains(words[i])) << i;
        for (const QRectF& avatar : avatars)
            EXPECT_FALSE(words[i].intersects(avatar)) << words[i].x() << "," << words[i].y() << " over a face";
        for (const QRectF& tag : tags)
            EXPECT_FALSE(words[i].intersects(tag)) << words[i].x() << "," << words[i].y() << " over a tag";
        for (const QRectF& card : cards)
            EXPECT_FALSE(words[i].intersects(card)) << words[i].x() << "," << words[i].y() << " over a card";
        // Starting after i compares each pair once and no plate with itself.
        for (qsizetype j = i + 1; j < words.size(); ++j)
            EXPECT_FALSE(words[i].intersects(words[j])) << i << " and " << j;
    }
}

TEST_F(LiengTableTest, TheSeatsShowTheEndsBalancesWhichAlreadyHoldTheirChanges)
{
    // Each end record gives 50.000, the balance after the match, and the change that led to it.
    playMatch({{9, S}, {8, H}, {13, D}});
    // All three read the same although their changes differ. Adding the changes again would give
    // 47.000 for the player, 53.800 for the winner and 49.000 for the one who folded.
    for (const qint32 id : {ownId, botId, otherBotId})
        EXPECT_EQ(seatOf(id)->moneyView->moneyNumber->number->text(), QStringLiteral("50.000")) << id;
    // Between matches the seats are filled again from what they hold: nothing is added twice.
    IGUIM::SetUsers(PlaceState::currentRoom->users);
    step();
    EXPECT_EQ(seatOf(botId)->moneyView->moneyNumber->number->text(), QStringLiteral("50.000"));
    EXPECT_EQ(ZODIR::me->gold, 50'000);
}

TEST_F(LiengTableTest, ARunningMatchComesBackWithItsBetsItsAllInItsTurnAndTheHandsName)
{
    GetRoomInfoData info;
    info.room.id = 41;
    info.room.bet = 1000;
    info.room.started = true;
    // Jack, queen and king make a straight, hence the name LIÊNG expected at the end.
    info.cards = {{11, S}, {12, H}, {13, D}};
    info.currTurnUser = ownId;
    // It is the player's turn with a bet to answer, so all three buttons come back, the fold
    // button among them.
    info.isNewTurn = false;
    for (const qint32 id : {ownId, botId, otherBotId}) {
        UserData user = player(id, id == ownId ? 0 : id == botId ? 1 : 2, id == ownId ? QStringLiteral("Minh") : QString());
        user.isPlayer = true;
        // The bot is ahead with 4000 and all in, the others stand at 1000. The all-in word has to
        // float again although no raise is heard after coming back.
        user.properties.user_bet = id == botId ? 4000 : 1000;
        user.properties.user_allin = id == botId;
        info.users.append(user);
    }
    client.OnGetRoomInfo.raise(29, 0, KivoMessagePack::SerializeObject(info));
    step();
    EXPECT_TRUE(floatingWords().contains(QStringLiteral("Xả láng")));
    EXPECT_TRUE(shown("LIENG_call_btn") && shown("LIENG_raise_btn") && shown("LIENG_fold_btn"));
    // The rebuilt hand closes up a second later, and its name follows a second after.
    run(2.5s);
    EXPECT_EQ(seatOf(botId)->betMoneyView->moneyNumber->number->text(), QStringLiteral("4.000"));
    EXPECT_EQ(names(), QStringList{"LIÊNG"});
}

TEST_F(LiengTableTest, NinePotsFlyFromEverySeatAndAPotWithoutATakerFadesWhereItLies)
{
    const auto flying = [this] {
        int shown = 0;
        for (const ChipSprite* chip : table->findChildren<ChipSprite*>())
            shown += chip->rect() && chip->rect()->isVisible() && chip->rect()->opacity() > 0 ? 1 : 0;
        return shown;
    };
    const auto potLabels = [this] {
        // As in names(), dropped labels must really be deleted before they are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList list;
        for (QQuickItem* item : table->folderCard->childItems())
            if (item->property("pot").toBool() && item->isVisible())
                list << item->property("text").toString();
        return list;
    };
    TurnData split;
    // Amounts run from 12000 to 108000. The ninth pot goes to id 999, who has no seat, so its
    // chips have nowhere to fly and must fade.
    for (qint32 pot = 0; pot < 9; ++pot)
        split.pots.append({.order = pot + 1, .takenUserId = pot == 8 ? 999 : botId, .totalKoins = 12000 * (pot + 1)});
    notice(client.OnCalculatePot, split);
    // Every seat gives a chip to each pot, 3 × 9 = 27, before the clock is moved on here.
    EXPECT_EQ(flying(), 27) << "three seats, nine pots";
    run(0.6s);
    EXPECT_EQ(potLabels().size(), 9);
    EXPECT_TRUE(potLabels().contains(QStringLiteral("12K")));
    // 2.8 s after the split all the amounts are gone; the chips get until 4.3 s.
    run(2.2s);
    EXPECT_TRUE(potLabels().isEmpty());
    run(1.5s);
    EXPECT_EQ(flying(), 0) << "every chip is back in the pool, the taker's and the faded ones";

    // A split with nothing in it only says so.
    notice(client.OnCalculatePot, TurnData{});
    EXPECT_EQ(flying(), 0);
}

TEST_F(LiengTableTest, HisOwnBetTakenPutsHisButtonsAwayEvenWhenItClosesTheRound)
{
    using Notice = decltype(&WarpClientEvents::OnUserCall);
    // The three notices have one type, so a pointer to the member lets one loop send each. The
    // same record serves all three.
    for (const Notice bet : {&WarpClientEvents::OnUserCall, &WarpClientEvents::OnUserRaise, &WarpClientEvents::OnUserFold}) {
        // Raised anew each time round, because the bet before has put the buttons away.
        client.OnSetTurn.raise(turn(ownId, {}, false));
        step();
        ASSERT_TRUE(shown("LIENG_call_btn") && shown("LIENG_fold_btn"));
        notice(client.*bet, TurnData{.userId = botId, .total_chips = 3000, .call_chips = 2000});
        EXPECT_TRUE(shown("LIENG_call_btn")) << "another's bet leaves his turn as it is";
        // No turn for anyone else follows, so the buttons must go with the bet itself. That
        // matters when the bet closes the round.
        notice(client.*bet, TurnData{.userId = ownId, .total_chips = 3000, .call_chips = 2000});
        EXPECT_FALSE(shown("LIENG_call_btn") || shown("LIENG_raise_btn") || shown("LIENG_fold_btn"));
    }
}

TEST_F(LiengTableTest, TheEndTurnsAHandUpAFrameItsPotsFlyOnceAllAreUpAndTheNextDealFindsThemUp)
{
    TurnData start;
    start.cards = {{9, S}, {8, H}, {13, D}};
    client.OnStartMatch.raise(KivoMessagePack::SerializeObject(start));
    run(3s);
    const auto shownBy = [this](qint32 id) {
        int n = 0;
        for (const Card* card : std::as_const(game->cardsOnBoard))
            n += card && card->userId == id ? 1 : 0;
        return n;
    };
    const auto chipsShown = [this] {
        int n = 0;
        for (const ChipSprite* chip : table->findChildren<ChipSprite*>())
            n += chip->rect() && chip->rect()->isVisible() ? 1 : 0;
        return n;
    };
    TurnData end;
    const struct {
        qint32 id;
        qint64 change;
        QList<CardData> cards;
    } hands[] = {{botId, 3800, {{12, S}, {13, S}, {1, S}}}, {otherBotId, -1000, {{2, C}, {5, C}, {7, H}}}, {ownId, -3000, {}}};
    for (const auto& hand : hands) {
        UserData user = player(hand.id, hand.id == ownId ? 0 : hand.id == botId ? 1 : 2);
        user.isPlayer = true;
        user.chipChange = hand.change;
        user.extra.cards = hand.cards;
        end.users.append(user);
    }
    TurnData split;
    split.pots = {{.order = 1, .takenUserId = botId, .totalKoins = 7000}};
    const auto raiseEnd = [this, &end, &split] {
        client.OnEndMatch.raise(KivoMessagePack::SerializeObject(end));
        // The pots are raised right behind the end, with no frame between, so they have to wait
        // until every seat is done. Each raise gets its own copy of the split.
        client.OnCalculatePot.raise(std::make_shared<TurnData>(split));
    };
    raiseEnd();
    EXPECT_EQ(shownBy(botId), 3) << "the first hand turns up on the end's own frame";
    EXPECT_EQ(shownBy(otherBotId), 0) << "the next waits for a frame of its own";
    EXPECT_EQ(chipsShown(), 0) << "the pots fly only once every hand is up";
    // The raise turns up the first hand, this step the second, the next fills the player's seat,
    // and only the third sends the chips.
    step();
    EXPECT_EQ(shownBy(otherBotId), 3);
    step();
    EXPECT_EQ(chipsShown(), 0) << "nor with the last seat filled";
    step();
    EXPECT_GT(chipsShown(), 0);
    // Lets the first end's chips and words run out before the second end is raised.
    run(4s);

    // The next match comes on the end's heels: every seat is filled first, then the deal.
    raiseEnd();
    start.cards = {{1, S}, {2, H}, {3, D}};
    // No step since the end: the deal itself must first fill the seats still waiting, or their
    // amounts would never float.
    client.OnStartMatch.raise(KivoMessagePack::SerializeObject(start));
    // Joined into one text because only a part of each word is looked for; the bar keeps a match
    // from running across two words.
    const QStringList words = floatingWords();
    for (const char* money : {"3.800", "1.000", "3.000"})
        EXPECT_TRUE(words.join('|').contains(QLatin1String(money))) << money << " floated at the end";
    run(3s);
    // A hand still waiting for its frame would turn up during these three seconds and count here.
    EXPECT_EQ(shownBy(botId) + shownBy(otherBotId), 0) << "no hand of the last match turns up over the deal";
    EXPECT_EQ(game->cardsOnHand.size(), 3);
}
