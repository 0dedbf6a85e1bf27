#include "AppFixture.h"
#include "CardGameManager.h"
#include "IGUIM.h"
#include "Space.h"
#include "StillLayer.h"
#include "UIToast.h"

#include <QQmlProperty>
#include <algorithm>
#include <numeric>

namespace {
/// The player's hand: the lowest card of the deal among them, so his is the first turn.
const QStringList ownHand{"3_0", "5_2", "9_1", "4_3", "6_0", "7_1", "8_2", "10_3", "11_0", "12_1", "13_2", "1_3", "2_3"};

class TableCards : public AppFixture {
protected:
    CardGameManager* manager() const { return IGUIM::instance() ? IGUIM::instance()->gameManager.data() : nullptr; }

    /// Seats the player at a Tiến Lên table beside three bots, with `ownHand` fixed for his seat.
    void sitDown()
    {
        launch();
        playQuickAsNewDevice(QStringLiteral("Minh Khôi"), 4);
        // The countdown waits on the client: the deal comes once every opponent is seated on screen.
        CardMatches& matches = site.game().tables().matches();
        matches.setPace(0.001);
        PortalPlaces& places = site.game().places();
        PortalPlaces::Table* table = places.table(places.tablesOf(7)[0]->id);
        while (table->players.size() < 3)
            site.game().bots().change(*table);
        QList<QList<PortalCard>> hands(4);
        const int mine = table->freeSeat();
        for (const QString& text : ownHand)
            hands[mine].append(*PortalCard::fromText(text));
        // The bots' hands are fixed too, one card of each rank apiece, so none of
        // them holds a hand that wins as dealt and ends the match before his turn.
        for (int rank = 1; rank <= 13; ++rank) {
            int seat = mine;
            for (int suit = 0; suit < 4; ++suit)
                if (const QString text = QStringLiteral("%1_%2").arg(rank).arg(suit); !ownHand.contains(text)) {
                    seat = (seat + 1) % 4 == mine ? (seat + 2) % 4 : (seat + 1) % 4;
                    hands[seat].append(*PortalCard::fromText(text));
                }
        }
        matches.fixDeal(7, hands);
        ZODIR::SubLobby(std::make_shared<Lobby>(Lobby{.id = 7, .gameId = 1, .name = QStringLiteral("TLMNDL")}));
        const QString row = QStringLiteral("room_%1").arg(table->id);
        ASSERT_TRUE(settle([&] { return find<QQuickItem>(row) != nullptr; }));
        tap(row);
        ASSERT_TRUE(settle([&] {
            const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
            return seats && seats->size() == 4 && std::ranges::none_of(*seats, [](PlayerView* seat) { return !seat; })
                   && matches.countingDown(table->id);
        }));
        matches.setPace(20);
        ASSERT_TRUE(matches.dealNow(7));
        ASSERT_TRUE(settle([&] { return manager() && manager()->cardsOnHand.size() == 13; }));
    }

    QList<Card*> handInOrder() const
    {
        QList<Card*> cards = manager()->cardsOnHand.values();
        std::sort(cards.begin(), cards.end(), [](Card* a, Card* b) { return a->worldPosition().x() < b->worldPosition().x(); });
        return cards;
    }

    QPointF sceneOf(QPointF world) const { return IGUIM::instance()->folderCard->mapToScene(Space::toCanvas(world)); }
};
}  // namespace

TEST_F(TableCards, TheDealFliesToEveryBadgeAndTheHandClosesUpInOrder)
{
    sitDown();
    CardGameManager* cards = manager();
    ObjectPool* pool = cards->pool();
    const int made = pool->size();
    EXPECT_GE(made, 13 + 39) << "a copy for each of three opponents besides the own card";
    // All 13 land 1.5 s after the first leaves; the hand closes up half a second later.
    idle(2.4s);
    EXPECT_EQ(pool->size() - pool->idleCount(), 13) << "the 39 flights are back in the pool";
    for (PlayerView* seat : *IGUIM::GetPlayersOnBoard()) {
        if (!seat->isMe) {
            EXPECT_EQ(seat->cardView->remainCardCount, 13);
        }
    }
    const QList<Card*> hand = handInOrder();
    double sum = 0;
    for (qsizetype k = 0; k < hand.size(); ++k) {
        sum += hand[k]->worldPosition().x();
        if (k > 0) {
            EXPECT_NEAR(hand[k]->worldPosition().x() - hand[k - 1]->worldPosition().x(), 0.8, 1e-3);
            EXPECT_LT(hand[k - 1]->cardData.orderKey(), hand[k]->cardData.orderKey());
        }
        EXPECT_TRUE(hand[k]->property("isUp").toBool());
    }
    EXPECT_NEAR(sum, 0, 1e-3) << "centred";
    EXPECT_EQ(hand.first()->objectName(), QStringLiteral("card_3_0"));
    EXPECT_EQ(hand.last()->objectName(), QStringLiteral("card_2_3"));

    // A hand rebuilt without its deal: no flights, in order a second later, and the pool no bigger.
    QList<CardData> shuffled;
    shuffled << CardData(2, 3) << CardData(3, 0) << CardData(9, 1);
    cards->StartMatch(shuffled, true);
    EXPECT_EQ(pool->size() - pool->idleCount(), 3);
    idle(1.4s);
    const QList<Card*> rebuilt = handInOrder();
    EXPECT_EQ(rebuilt.first()->objectName(), QStringLiteral("card_3_0"));
    EXPECT_EQ(rebuilt.last()->objectName(), QStringLiteral("card_2_3"));
    EXPECT_EQ(pool->size(), made);
}

TEST_F(TableCards, ATapRaisesTheTopCardButNotUnderAButtonAndLoweringBreaksItsMeld)
{
    sitDown();
    idle(2.4s);
    CardGameManager* cards = manager();
    QList<Card*> hand = handInOrder();
    // Where two cards overlap, the one on the right moves.
    cards->touchAt(sceneOf(hand[3]->worldPosition() + QPointF(0.42, 0)));
    EXPECT_FALSE(hand[3]->isSelected);
    EXPECT_TRUE(hand[4]->isSelected);
    EXPECT_NEAR(hand[4]->worldPosition().y() - hand[3]->worldPosition().y(), 0.2, 1e-3);
    cards->touchAt(sceneOf(hand[4]->worldPosition()));
    EXPECT_FALSE(hand[4]->isSelected);
    EXPECT_NEAR(hand[4]->worldPosition().y(), hand[3]->worldPosition().y(), 1e-3) << "back to its rest exactly";

    // A table button over a card takes the press.
    ASSERT_TRUE(settle([&] { return find<QQuickItem>("submit_btn")->isVisible(); })) << "the first turn is his";
    QQuickItem* submit = find<QQuickItem>("submit_btn");
    const QPointF onButton = submit->mapToScene(QPointF(submit->width() / 2, submit->height() / 2));
    hand[12]->setPosition(IGUIM::instance()->folderCard->mapFromScene(onButton) - QPointF(38, 52));
    cards->touchAt(onButton);
    EXPECT_FALSE(hand[12]->isSelected);
    cards->ReorderCardOnHand();

    // Lowering a card of a suggested meld dissolves its group, and only that one.
    hand[0]->cardData.suite = 2.3f;
    hand[1]->cardData.suite = 2.3f;
    hand[2]->cardData.suite = 2.0f;
    hand[1]->SetSelected(true);
    cards->touchAt(sceneOf(hand[1]->worldPosition() - QPointF(0.3, 0)));
    EXPECT_FALSE(hand[1]->isSelected);
    EXPECT_EQ(hand[0]->cardData.suite, 0.0f);
    EXPECT_EQ(hand[1]->cardData.suite, 0.0f);
    EXPECT_EQ(hand[2]->cardData.suite, 2.0f);
}

TEST_F(TableCards, ARefusedPlayDropsBackAndAPlayLandsOnTheFelt)
{
    sitDown();
    idle(2.4s);
    CardGameManager* cards = manager();
    ASSERT_TRUE(settle([&] { return find<QQuickItem>("submit_btn")->isVisible(); }));
    ASSERT_FALSE(find<QQuickItem>("pass_btn")->isVisible()) << "the opener of a series cannot pass";
    ASSERT_TRUE(manager()->cardsOnHand.contains("3_0") && manager()->cardsOnHand.contains("5_2")) << "the opening turn is still his";

    // No card chosen: nothing is sent.
    IGUIM::instance()->SubmitBtn_Click();
    ASSERT_TRUE(UIToast::instance() && UIToast::instance()->message);
    EXPECT_EQ(UIToast::instance()->message->text(), QStringLiteral("Hãy chọn bài đánh"));

    cards->cardsOnHand.value("3_0")->SetSelected(true);
    cards->cardsOnHand.value("5_2")->SetSelected(true);
    EXPECT_EQ(cards->GetSubmitCards(), (QList<CardData>{{3, 0}, {5, 2}}));
    IGUIM::instance()->SubmitBtn_Click();
    ASSERT_TRUE(settle([&] { return cards->GetSubmitCards().isEmpty(); })) << "the refusal lowers every card";
    EXPECT_EQ(UIToast::instance()->message->text(), QStringLiteral("Đánh bài không hợp lệ"));
    EXPECT_EQ(cards->cardsOnHand.size(), 13);

    cards->cardsOnHand.value("3_0")->SetSelected(true);
    IGUIM::instance()->SubmitBtn_Click();
    ASSERT_TRUE(settle([&] { return cards->cardsOnBoard.contains("3_0"); }));
    EXPECT_EQ(cards->cardsOnHand.size(), 12);
    EXPECT_FALSE(cards->cardsOnHand.contains("3_0"));
    EXPECT_EQ(cards->cardsOnBoard.value("3_0")->objectName(), QStringLiteral("board_3_0"));
    // The bots answer on top of it, each card showing its own face, not one a pooled card showed before.
    ASSERT_TRUE(settle([&] { return cards->cardsOnBoard.size() >= 2; }));
    for (auto card = cards->cardsOnBoard.cbegin(); card != cards->cardsOnBoard.cend(); ++card) {
        EXPECT_TRUE(card.value()->contentImg->source().toString().contains("card_" + card.key())) << card.key().toStdString();
        EXPECT_FALSE(card.value()->raised());
    }
}

TEST_F(TableCards, BoardCardsOfOneTextAllStayAndAShownHandLiesInRowsOfFive)
{
    sitDown();
    // The portal's first turn opens a new series, which clears the board: it must come before the cards below.
    ASSERT_TRUE(settle([&] { return find<QQuickItem>("submit_btn")->isVisible(); }));
    idle(2.4s);
    CardGameManager* cards = manager();
    QList<Card*> same;
    for (int i = 0; i < 3; ++i) {
        same.append(cards->takeCard({5, 2}, {}));
        cards->AddCardToBoard(same.last());
    }
    EXPECT_EQ(cards->cardsOnBoard.size(), 3);
    EXPECT_EQ(cards->cardsOnBoard.value("5_2"), same.last()) << "the newest under the plain text";
    EXPECT_EQ(QSet<Card*>(cards->cardsOnBoard.cbegin(), cards->cardsOnBoard.cend()).size(), 3);

    const QHash<qint32, PlayerView*>& seats = *IGUIM::GetPlayersOnBoard();
    const qint32 other = *std::find_if(seats.keyBegin(), seats.keyEnd(), [&](qint32 id) { return !seats[id]->isMe; });
    QList<CardData> shown;
    for (int rank = 1; rank <= 13; ++rank)
        shown.append({rank, 1});
    cards->ShowCardsEachPlayer(other, shown, true);
    idle(0.6s);
    QHash<int, int> rows;
    const PlayerView* seat = seats[other];
    for (const CardData& data : shown) {
        const Card* card = cards->cardsOnBoard.value(data.ToString());
        ASSERT_TRUE(card);
        const double row = (card->worldPosition().y() - seat->badgePosition().y() + 0.9) / (0.6 * seat->showCardDirection.y());
        rows[qRound(row)]++;
    }
    EXPECT_EQ(rows, (QHash<int, int>{{0, 5}, {1, 5}, {2, 3}})) << "rows of 5, 5 and 3, lifted by 0.9";
    EXPECT_EQ(seat->cardView->remainCardCount, 0);
}

TEST_F(TableCards, TheTablesStillPartsAreOneImageThatTheDealLeavesAlone)
{
    sitDown();
    auto* still = find<QQuickItem>(QStringLiteral("table_still"));
    auto* image = find<StillLayer>(QStringLiteral("table_still_image"));
    ASSERT_TRUE(still && image);
    EXPECT_EQ(image->source(), still);
    EXPECT_FALSE(QQmlProperty(still, QStringLiteral("layer.enabled")).read().toBool())
        << "no layer: the software renderer would paint its whole area again every frame";
    // Taken on a drawn frame once its art is in, and from then on drawn in its place.
    app->window().show();
    const auto framesUntilDrawn = [&] {
        for (int i = 0; i < 20 && !image->isDrawn(); ++i) {
            app->window().grabWindow();
            idle(0.1s);
        }
        return image->isDrawn();
    };
    ASSERT_TRUE(framesUntilDrawn());
    EXPECT_FALSE(still->isVisible());
    // Whatever in it changed would be lost from the image: its parts stand as they are while cards fly.
    const auto parts = [still] {
        QStringList drawn;
        QList<QQuickItem*> items{still};
        while (!items.isEmpty()) {
            QQuickItem* item = items.takeFirst();
            items << item->childItems();
            drawn << QStringLiteral("%1 %2,%3 %4x%5 %6 %7")
                         .arg(QString::fromLatin1(item->metaObject()->className()))
                         .arg(item->x()).arg(item->y()).arg(item->width()).arg(item->height())
                         .arg(item->opacity()).arg(item->isVisible());
        }
        return drawn;
    };
    const QStringList dealing = parts();
    for (int i = 0; i < 8; ++i) {
        idle(0.3s);
        app->window().grabWindow();
    }
    EXPECT_EQ(parts(), dealing);
    EXPECT_EQ(image->rasterCount(), 1) << "the deal's frames never take it again";
    for (Card* card : manager()->cardsOnHand)
        EXPECT_FALSE(still->isAncestorOf(card)) << "no card lies in it";
    for (PlayerView* seat : *IGUIM::GetPlayersOnBoard())
        EXPECT_FALSE(still->isAncestorOf(seat)) << "nor a seat";
}
