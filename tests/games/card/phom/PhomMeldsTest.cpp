/*
 * Drives the laying, attaching, refusal and restoring of melds by calling the manager's notice
 * handlers directly, then running the table's clock and reading where the cards ended up. Laid
 * cards are looked up in the manager's board map, held ones in its hand map, both by the card's
 * text key. Each seat has a row of meld spots and a running suiteCount that picks the spot for its
 * next meld, so the tests read both together. What the client sends in answer is decoded from the
 * last frame on the fake link. Positions mean something once a motion has ended, which is why the
 * helpers run the clock before returning.
 */
#include "PhomFixture.h"
#include "UIToast.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
// These numbers are the second half of a card's text key: the ace of spades is "1_0", the queen of
// diamonds "12_2" and the five of hearts "5_3".
constexpr qint32 S = CardData::SPADES, C = CardData::CLUBS, D = CardData::DIAMONDS, H = CardData::HEARTS;

class PhomMelds : public PhomFixture {
protected:
    void SetUp() override { openTable(); }

    // Gives null for a card that is not on the board, so the same lookup serves to fetch a card
    // and to prove that it is absent.
    Card* board(const CardData& card) const { return phom()->cardsOnBoard.value(card.ToString()); }
    // Spots count from 0, so the second spot of a seat is n = 1.
    QPointF spot(qint32 id, int n) const { return at(seatOf(id)->PHOM_suitesCardsTransform.value(n)); }
    // Cards handed out by the pool and not yet given back. Compared before and after a move, it
    // shows whether a card that was dropped is still held somewhere.
    int cardsInUse() const { return phom()->pool()->size() - phom()->pool()->idleCount(); }

    // Takes several melds in one notice, as a player may lay more than one at once. The half
    // second lets the cards reach their spots before a test reads positions.
    void lays(qint32 id, QList<QList<CardData>> melds, bool check = false)
    {
        phom()->_wc_OnPHOMUserSubmitSuite(PHOM_TurnData{.userId = id, .suites = std::move(melds), .check = check});
        run(0.5s);
    }
    // The cards are what is being added; onto and owner together name the meld they go to. Both
    // must match a laid meld, otherwise nothing is attached.
    void attaches(qint32 id, QList<CardData> cards, QList<CardData> onto, qint32 owner)
    {
        phom()->_wc_OnAttachCardToSuite(
            PHOM_TurnData{.userId = id, .suite = {.userId = owner, .cards = std::move(onto)}, .cards = std::move(cards)});
        run(0.6s);
    }
    // Skips the first 16 bytes of the frame and unpacks the rest into JSON. With no frame sent, or
    // one that can't be unpacked, the object comes back empty, so a check on its type fails
    // plainly instead of crashing.
    QJsonObject lastSent() const
    {
        QString failure;
        const QByteArray payload = link.frames.isEmpty() ? QByteArray() : link.frames.last().mid(16);
        return QJsonDocument::fromJson(KivoMessagePack::unpackText(payload, failure).value_or("").toByteArray()).object();
    }
    QString toastText() const { return UIToast::instance()->message->text(); }
    // Selects cards as a tap would. Each must already be in the hand, since the pointer found is
    // used as it is.
    void raise(const QList<CardData>& cards)
    {
        for (const CardData& card : cards)
            phom()->cardsOnHand.value(card.ToString())->SetSelected(true);
    }

    const QList<CardData> hearts{CardData(5, H), CardData(6, H), CardData(7, H)};
};
}  // namespace

TEST_F(PhomMelds, AMeldAtTheSecondSpotLiesOrdered250UpAndCentredOnItsSpot)
{
    // With the count set to 1 beforehand, the next meld takes spot 1 and the count goes to 2.
    seatOf(across)->suiteCount = 1;
    lays(across, {hearts});
    // Centred on the spot, each card a ten's corner right of the one before at the meld's size.
    const double offsets[] = {-0.5733, 0, 0.5733};
    // An odd number of cards puts the middle one exactly on the spot: here the six has offset 0,
    // and the five and the seven lie 0.5733 to either side.
    for (int i = 0; i < 3; ++i) {
        Card* card = board(hearts[i]);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->orderOnCanvas, 250 + i);
        EXPECT_NEAR(card->worldPosition().x() - spot(across, 1).x(), offsets[i], 1e-4);
        EXPECT_NEAR(card->worldPosition().y(), spot(across, 1).y(), 1e-6);
        EXPECT_NEAR(card->scale() * Card::pictureScale, 0.384, 1e-6);
        EXPECT_EQ(card->userId, across);
        EXPECT_FALSE(card->canTouch);
    }
    EXPECT_EQ(seatOf(across)->suiteCount, 2);
    EXPECT_TRUE(seatOf(across)->userData()->isHaPhom);
    ASSERT_EQ(phom()->suitesOnGame()->size(), 1);
    // A meld is filed under the key of its first card, here the five of hearts.
    EXPECT_EQ(phom()->suitesOnGame()->first().first, QStringLiteral("5_3"));
}

TEST_F(PhomMelds, AFourthMeldGoesBackToTheFirstSpot)
{
    // Three melds in one notice use spots 0, 1 and 2, and the count wraps from 3 back to 0.
    lays(left, {{CardData(1, S), CardData(1, C), CardData(1, D)},
                {CardData(2, S), CardData(2, C), CardData(2, D)},
                {CardData(3, S), CardData(3, C), CardData(3, D)}});
    EXPECT_EQ(seatOf(left)->suiteCount, 0);
    lays(left, {{CardData(4, S), CardData(4, C), CardData(4, D)}});
    // The club is the middle card of the three, so it marks the centre of the meld.
    EXPECT_NEAR(board(CardData(4, C))->worldPosition().x(), spot(left, 0).x(), 0.1);
    EXPECT_EQ(seatOf(left)->suiteCount, 1);
}

TEST_F(PhomMelds, LaidMeldsKeepEveryCornerWholeAndClearOfEachOtherAndThePile)
{
    // Across, the spots lie wide apart; at a side, close together and beside the pile.
    const QList<QList<CardData>> acrossMelds{{CardData(10, S), CardData(10, C), CardData(10, D)},
                                             {CardData(2, H), CardData(3, H), CardData(4, H), CardData(5, H)},
                                             {CardData(5, C), CardData(6, C), CardData(7, C), CardData(8, C), CardData(9, C)}};
    const QList<QList<CardData>> leftMelds{{CardData(13, S), CardData(13, C), CardData(13, D)},
                                           {CardData(2, D), CardData(3, D), CardData(4, D)},
                                           {CardData(2, S), CardData(3, S), CardData(4, S), CardData(5, S)}};
    lays(across, acrossMelds);
    lays(left, leftMelds);
    // A fourth ten joins the tens, which lie again four wide.
    attaches(right, {CardData(10, H)}, acrossMelds[0], across);
    // Melds 0 to 2 now belong to the seat across and 3 to 5 to the left one. The ten of hearts is
    // added to this copy too, so that the attached card is checked with the rest.
    QList<QList<CardData>> melds = acrossMelds + leftMelds;
    melds[0] << CardData(10, H);

    // These two lists run in step: meldOf[i] is the meld that faces[i] belongs to.
    QList<QRectF> faces;
    QList<qsizetype> meldOf;
    for (qsizetype m = 0; m < melds.size(); ++m) {
        QList<const Card*> cards;
        for (const CardData& card : std::as_const(melds[m])) {
            ASSERT_TRUE(board(card)) << card.ToString().toStdString();
            cards << board(card);
            faces << faceOf(board(card));
            meldOf << m;
        }
        expectCornersRead(cards, "a meld");
    }
    const QRectF pile = faceOf(table->iconPhomDeckOfCards);
    for (qsizetype i = 0; i < faces.size(); ++i) {
        EXPECT_FALSE(faces[i].intersects(pile)) << "meld " << meldOf[i] << " at " << faces[i].x() << " over the pile";
        // Three cards lie as large as a row's at least, at a side too; none larger than a meld's own size.
        if (melds[meldOf[i]].size() == 3) {
            // A three-card meld must keep a face at least 60.3 wide; longer ones may shrink, down
            // to 44.
            EXPECT_GE(faces[i].width(), 76 * 0.8 - 0.5) << "meld " << meldOf[i];
        }
        EXPECT_GE(faces[i].width(), 44) << "meld " << meldOf[i];
        EXPECT_LE(faces[i].width(), 76 * 0.96 + 0.5);
        // Starting at i + 1 compares each pair once. Cards of one meld overlap by design, so pairs
        // from the same meld are passed over.
        for (qsizetype j = i + 1; j < faces.size(); ++j)
            if (meldOf[i] != meldOf[j]) {
                EXPECT_FALSE(faces[i].intersects(faces[j])) << "melds " << meldOf[i] << " and " << meldOf[j] << " at "
                                                            << faces[i].x() << " and " << faces[j].x();
            }
    }
}

TEST_F(PhomMelds, TheOwnLayDownLeavesTheHandAndAsksWhetherHeCanAttach)
{
    holding(hearts + QList<CardData>{CardData(9, S), CardData(12, D)});
    // Clearing the frames first means that the message read below was sent because of the
    // lay-down.
    link.frames.clear();
    // The check flag is what makes the client ask about attaching: a message of type 210 with
    // check set must follow.
    lays(ownId, {hearts}, true);
    for (const CardData& card : hearts) {
        EXPECT_FALSE(phom()->cardsOnHand.contains(card.ToString()));
        ASSERT_TRUE(board(card));
        EXPECT_EQ(board(card)->worldPosition().y(), spot(ownId, 0).y());
    }
    EXPECT_EQ(phom()->cardsOnHand.size(), 2);
    ASSERT_FALSE(link.frames.isEmpty());
    EXPECT_EQ(lastSent().value("type").toInt(), 210);
    EXPECT_TRUE(lastSent().value("check").toBool());
}

TEST_F(PhomMelds, AttachingReLaysTheMeldByRankAceFirstAndAHeldCardAddsNothing)
{
    lays(across, {{CardData(2, H), CardData(3, H), CardData(4, H)}});
    attaches(right, {CardData(1, H)}, {CardData(2, H), CardData(3, H), CardData(4, H)}, across);
    // The meld keeps the key it was laid under, 2_3, although the ace now lies first.
    const QList<CardData>* meld = phom()->suite(QStringLiteral("2_3"));
    ASSERT_TRUE(meld);
    EXPECT_EQ(meld->size(), 4);
    // Starts left of the cards, so the loop proves a strictly rising x from the ace to the four.
    double x = -100;
    for (const int rank : {1, 2, 3, 4}) {
        Card* card = board(CardData(rank, H));
        ASSERT_TRUE(card) << rank;
        EXPECT_GT(card->worldPosition().x(), x) << rank;
        EXPECT_NEAR(card->worldPosition().y(), spot(across, 0).y(), 1e-6);
        x = card->worldPosition().x();
    }
    // Four cards have no middle one, so the centre is taken as the midpoint between the two outer
    // cards.
    EXPECT_NEAR((board(CardData(1, H))->worldPosition().x() + board(CardData(4, H))->worldPosition().x()) / 2,
                spot(across, 0).x(), 1e-6)
        << "centred on the spot the meld was laid at";

    // Both cards named here are already in the meld, so its size must stay at 4.
    phom()->AddSuiteOnGame({CardData(2, H)}, {CardData(3, H)});
    EXPECT_EQ(phom()->suite(QStringLiteral("2_3"))->size(), 4);
}

TEST_F(PhomMelds, AnAttachToAnUnseatedOwnerOrAMissingMeldDropsTheCard)
{
    struct Case {
        qint32 owner;
        QList<CardData> onto;
    };
    lays(across, {hearts});
    // The first owner, 555, sits at no seat; the second is seated, but three nines were never laid
    // there.
    const Case cases[] = {
        {555, hearts},
        {across, {CardData(9, S), CardData(9, C), CardData(9, D)}},
    };
    for (const Case& c : cases) {
        // Read afresh for each case, so that one case can't hide a card kept by the other.
        const int before = cardsInUse();
        attaches(left, {CardData(8, H)}, c.onto, c.owner);
        EXPECT_FALSE(board(CardData(8, H))) << c.owner;
        EXPECT_LE(cardsInUse(), before) << "the card went back to the pool";
    }
}

TEST_F(PhomMelds, TheAttachButtonSendsToAMeldThatTakesTheCardAndRefusesAWrappedRun)
{
    holding({CardData(1, S), CardData(7, H), CardData(10, D)});
    // The ace of spades matches this run's suit but would have to follow the king. The sevens
    // below lack just the heart that the player holds.
    lays(across, {{CardData(11, S), CardData(12, S), CardData(13, S)}});
    lays(right, {{CardData(7, S), CardData(7, C), CardData(7, D)}});

    table->PHOM_guiBtn_Click();
    EXPECT_EQ(toastText(), QStringLiteral("Hãy chọn bài gửi"));
    raise({CardData(1, S)});
    link.frames.clear();
    table->PHOM_guiBtn_Click();
    EXPECT_EQ(toastText(), QStringLiteral("Gửi bài không hợp lệ")) << "no ace after the king";
    EXPECT_TRUE(link.frames.isEmpty());

    // The ace has to go down first, or the selection would hold both cards and the seven would not
    // be judged alone.
    phom()->cardsOnHand.value(QStringLiteral("1_0"))->SetSelected(false);
    raise({CardData(7, H)});
    table->PHOM_guiBtn_Click();
    ASSERT_EQ(link.frames.size(), 1);
    EXPECT_EQ(lastSent().value("type").toInt(), 210);
    // The owner in the message shows that the client itself found the meld of sevens; the player
    // chose a card and no target.
    EXPECT_EQ(lastSent().value("suite").toObject().value("userId").toInt(), right);
}

TEST_F(PhomMelds, TheCheckOffersAttachingWhenAcceptedOrTimedOutAndNotWhenRefused)
{
    phom()->checkAttachCard();
    phom()->_wc_CanNotAttachAnyCard();
    // Sorted before comparing, because the test is about which buttons show and not their order.
    QStringList shown = shownButtons();
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"PHOM_xep_btn", "submit_btn"}));
    // Once the wait of about five seconds has run out, the attach button is offered as well,
    // together with the connection message.
    run(5.1s);
    shown = shownButtons();
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"PHOM_gui_btn", "PHOM_xep_btn", "submit_btn"})) << "the server still judges";
    EXPECT_EQ(toastText(), QStringLiteral("Kết nối gặp sự cố, vui lòng thử lại!"));
}

TEST_F(PhomMelds, ARefusedLayDownRaisesTheMeldsAgain)
{
    holding(hearts + QList<CardData>{CardData(12, D)});
    phom()->_wc_CanNotSubmitSuite();
    run(1.1s);
    for (const CardData& card : hearts)
        EXPECT_TRUE(phom()->cardsOnHand.value(card.ToString())->isSelected);
    // The queen is part of no meld and must stay down, so the refusal does not simply raise the
    // whole hand.
    EXPECT_FALSE(phom()->cardsOnHand.value(QStringLiteral("12_2"))->isSelected);
}

TEST_F(PhomMelds, ARebuiltMatchLaysEveryMeldAtItsOwnersSpotsAndKeepsOneOfEachTakenCard)
{
    const QList<CardData> ownFives{CardData(5, S), CardData(5, C), CardData(5, D)};
    // The ace is last in the list sent, so the meld is filed under 2_3.
    const QList<CardData> heartsRun{CardData(2, H), CardData(3, H), CardData(4, H), CardData(1, H)};
    const QList<CardData> eights{CardData(8, S), CardData(8, C), CardData(8, D)};
    GetRoomInfoData info;
    info.room = PlaceState::currentRoom->room;
    info.room.started = true;
    info.users = PlaceState::currentRoom->users;
    for (UserData& user : info.users)
        if (user.id == ownId)
            user.acquiredCards = {CardData(7, H), CardData(5, C)};  // 7♥ still held, 5♣ laid
        else if (user.id == across)
            user.acquiredCards = {CardData(8, C)};
    // The seven of hearts is named twice, here and among the acquired cards, and must still give a
    // single card.
    info.cards = {CardData(7, H), CardData(9, S), CardData(12, D)};
    // The owners are mixed on purpose: the order field, not the place in this list, gives the spot
    // at the owner's seat.
    info.suites = {{.userId = across, .order = 0, .cards = heartsRun},
                   {.userId = ownId, .order = 0, .cards = ownFives},
                   {.userId = across, .order = 1, .cards = eights}};
    client.OnGetRoomInfo.raise(29, 0, KivoMessagePack::SerializeObject(info));
    run(1.5s);

    EXPECT_EQ(phom()->cardsOnHand.size(), 3);
    // Counted among the visible items in the folder, since a map keyed by card would hide a second
    // copy.
    int sevens = 0;
    for (const Card* card : table->folderCard->findChildren<Card*>())
        sevens += card->isVisible() && card->cardData.ToString() == QStringLiteral("7_3");
    EXPECT_EQ(sevens, 1) << "the taken card still held is dealt once";
    EXPECT_TRUE(phom()->cardsOnHand.value("7_3")->isHighlight);
    const struct {
        QList<CardData> meld;
        qint32 owner;
        int spotAt;
    } laid[] = {{heartsRun, across, 0}, {ownFives, ownId, 0}, {eights, across, 1}};
    for (const auto& meld : laid)
        for (const CardData& card : meld.meld) {
            ASSERT_TRUE(board(card)) << card.ToString().toStdString();
            EXPECT_FALSE(phom()->cardsOnHand.contains(card.ToString()));
            EXPECT_EQ(board(card)->userId, meld.owner);
            EXPECT_NEAR(board(card)->worldPosition().y(), spot(meld.owner, meld.spotAt).y(), 1e-6);
            // The margin in x is wide because the cards lie to both sides of the spot; in y they
            // share one line.
            EXPECT_NEAR(board(card)->worldPosition().x(), spot(meld.owner, meld.spotAt).x(), 0.8);
        }
    EXPECT_EQ(seatOf(across)->suiteCount, 2);
    EXPECT_TRUE(seatOf(ownId)->userData()->isHaPhom);
    EXPECT_EQ(phom()->suitesOnGame()->size(), 3);

    attaches(left, {CardData(5, H)}, heartsRun, across);
    EXPECT_EQ(phom()->suite(QStringLiteral("2_3"))->size(), 5) << "the restored meld takes attachments";
    EXPECT_NEAR(board(CardData(5, H))->worldPosition().y(), spot(across, 0).y(), 1e-6);
}
