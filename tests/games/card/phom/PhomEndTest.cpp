/*
 * Ends a Phỏm match in various ways and checks what the table then shows: the words floating at
 * each seat, the state that is reset, the buttons that stay, and where the shown hands lie. A test
 * builds each player's result with ended(), and end() packs them into a serialized record for
 * Instance_OnEndMatch, so decoding is exercised as well. Results are read from the live scene as
 * label texts, item boxes and the cardsOnBoard map. The clock moves by hand, so positions must be
 * given time before they are measured, and looping tests must let words fade or start a new match
 * between cases.
 */
#include "PhomFixture.h"
#include "Space.h"
#include "TextEffext.h"
#include "Ultility.h"

namespace {
class PhomEnd : public PhomFixture {
protected:
    // Seats all four players. A test that wants the invite shown leaves someone out of the end
    // record instead of opening a smaller table.
    void SetUp() override { openTable(); }

    // One player's entry in the end record. Everyone gets seat 0 here, so the tests tell players
    // apart by id, not by seat number. An order of 0 is the winner and -1 the last place; `left`
    // is how many cards remain in the hand to be shown.
    static UserData ended(qint32 id, qint64 change, int order = 0, qsizetype left = 0, bool punished = false)
    {
        UserData user = player(id, 0);
        user.chipChange = change;
        user.order = order;
        user.properties.punished_uhhhh = punished;
        // Ranks run 1 to 13 in suit 0 before the next suit starts: left = 9 gives 1_0 to 9_0, and
        // a fourteenth card would be 1_1. Two players with cards in the same record therefore hold
        // the same ones, and a lookup by card text cannot tell their hands apart.
        for (qsizetype i = 0; i < left; ++i)
            user.extra.cards << CardData(static_cast<qint32>(i % 13) + 1, static_cast<qint32>(i / 13));
        return user;
    }
    void end(int specialty, const QList<UserData>& users)
    {
        CardEndMatchData data;
        data.specialty = specialty;
        data.users = users;
        // The record goes in as bytes, as a notice does, so a field that fails to serialize shows
        // up here too. The steps after it bring the words up; tests that measure cards run on for
        // another half second.
        phom()->Instance_OnEndMatch(KivoMessagePack::SerializeObject(data));
        step(2);
    }
    // Uses the game's own formatter, so the expectations follow its signs and separators. A loss
    // is passed in with its minus sign.
    static QString money(qint64 change) { return Ultility::CoinToString(change) + QStringLiteral(" Xu"); }
    /// Ace to ten in clubs and diamonds by turns.
    static QList<CardData> aceToTen(qsizetype n)
    {
        QList<CardData> cards;
        // Each rank appears once, and the suit swaps between 1 and 2: n = 3 gives 1_1, 2_2, 3_1.
        // Suits 0 and 3 stay free for other cards in the same test. Past 13 the rank would leave
        // the deck.
        for (qsizetype i = 0; i < n; ++i)
            cards << CardData(static_cast<qint32>(i) + 1, 1 + static_cast<qint32>(i % 2));
        return cards;
    }
};
}  // namespace

// The whole list of floating words is compared, so an empty list also proves that the other seat
// stays silent.
TEST_F(PhomEnd, EachKindOfEndFloatsItsWordsWithTheMoney)
{
    struct Case {
        const char* what;
        int specialty;
        UserData user;
        // The exact texts, with the space between word and amount. That space stays when either
        // side is empty: " " before the money for a place without a name, "Cháy " when burnt at no
        // cost.
        QStringList words;
    };
    // At specialty 6 the place gives the word, but nine cards left reads as burnt whatever the
    // place: order 1 at no change is silent with three cards and "Cháy " with nine. At 4 only the
    // winner and a punished player get words, while at 7 a plain loser does too. At 3 and 8 even a
    // gain floats nothing.
    const Case cases[] = {
        {"the first", 6, ended(right, 3000, 0, 5), {"Nhất " + money(3000)}},
        {"the last", 6, ended(right, -3000, -1, 8), {"Bét " + money(-3000)}},
        {"no place", 6, ended(right, -1000, 3, 2), {" " + money(-1000)}},
        {"burnt", 6, ended(right, -4000, 1, 9), {"Cháy " + money(-4000)}},
        {"burnt for nothing", 6, ended(right, 0, 1, 9), {"Cháy "}},
        {"nothing won or lost", 6, ended(right, 0, 1, 3), {}},
        {"ù", 4, ended(right, 15000), {"Ù " + money(15000)}},
        {"pays for the ù", 4, ended(right, -15000, -1, 0, true), {"Đền " + money(-15000)}},
        {"loses to the ù", 4, ended(right, -5000, -1), {}},
        {"ù khan", 7, ended(right, 15000), {"Ù khan " + money(15000)}},
        {"loses to ù khan", 7, ended(right, -5000, -1), {"Thua " + money(-5000)}},
        {"gains at a village pay", 3, ended(right, 2000), {}},
        {"an unknown end", 8, ended(right, 2000), {}},
    };
    for (const Case& c : cases) {
        // The player across carries the same values as the "nothing won or lost" case, so he adds
        // no words of his own.
        end(c.specialty, {c.user, ended(across, 0, 1, 3)});
        EXPECT_EQ(floatingWords(), c.words) << c.what;
        // Long enough for the words to fade; otherwise the next case would read them along with
        // its own.
        run(4s);
    }
}

// For the player's own win the word is expected twice, once bare and once with the amount. The
// loser adds nothing, as he is not punished.
TEST_F(PhomEnd, TheOwnUWinFloatsAtHisCardsAndInTheMiddle)
{
    end(4, {ended(ownId, 15000), ended(right, -5000, -1)});
    QStringList words = floatingWords();
    // The order in which the scene yields its words does not matter. Sorted, the bare "Ù" comes
    // first, being a prefix of the other.
    words.sort();
    EXPECT_EQ(words, (QStringList{"Ù", "Ù " + money(15000)}));
}

// Sets each piece of round state to something other than its resting value first, so that a reset
// which did not happen would be seen.
TEST_F(PhomEnd, TheEndGreysTheRowsResetsEverySeatAndLeavesOnlyTheInvite)
{
    ZODIR::currentMoney = GameBase::MONEY_FREE;
    phom()->Instance_OnSubmitTurn(TurnData{.cards = {CardData(13, 0)}, .playedCards = {CardData(13, 0)}, .userId = left});
    seatOf(left)->suiteCount = 2;
    seatOf(left)->userData()->acquiredCards = {CardData(4, 4)};
    seatOf(left)->userData()->isHaPhom = true;
    seatOf(left)->SetTurn(true, 30, 30);
    // Puts the buttons in a known state, so that the list read at the end is the work of the end
    // itself.
    IGUIM::SetAllButtons(true, {});
    end(6, {ended(left, -1000, 1, 4), ended(ownId, 1000, 0, 2)});
    // Looked up by the card's text, rank then suit. The discard has to stay on the board through
    // the end, since it is greyed and not removed.
    Card* discard = phom()->cardsOnBoard.value(QStringLiteral("13_0"));
    ASSERT_TRUE(discard);
    EXPECT_EQ(discard->contentImg->color(), QColor::fromRgbF(0.5, 0.5, 0.5, 1)) << "greyed";
    EXPECT_EQ(seatOf(left)->suiteCount, 0);
    EXPECT_TRUE(seatOf(left)->userData()->acquiredCards.isEmpty());
    EXPECT_FALSE(seatOf(left)->userData()->isHaPhom);
    EXPECT_FALSE(seatOf(left)->isTurn);
    // The place is taken over from the record, while melds, eaten cards and the turn are cleared
    // on the same seat.
    EXPECT_EQ(seatOf(left)->userData()->order, 1);
    EXPECT_EQ(shownButtons(), QStringList{"invite_btn"}) << "two listed at a table of four, at play money";
}

// Order 3 has no name and gives an empty text, which is why the "no place" case above expects only
// a space before the money.
TEST_F(PhomEnd, GetRankByOrderNamesThePlaces)
{
    const std::pair<int, const char*> places[] = {{-1, "Bét"}, {0, "Nhất"}, {1, "Nhì"}, {2, "Ba"}, {3, ""}};
    for (const auto& [order, text] : places)
        EXPECT_EQ(PHOM_GameManager::GetRankByOrder(order), QString::fromUtf8(text));
}

// Shows three hands at once, of nine, four and one cards, with a discard already lying in the left
// row.
TEST_F(PhomEnd, AShownHandLiesWithinItsSeatsBoxClearOfTheRowAndAvatar)
{
    // A card of suit 3, which ended() does not deal at these hand sizes, so its key finds the
    // discard and not a shown card.
    phom()->Instance_OnSubmitTurn(TurnData{.cards = {CardData(13, 3)}, .playedCards = {CardData(13, 3)}, .userId = left});
    end(6, {ended(left, -4000, -1, 9), ended(across, -1000, 1, 4), ended(right, -2000, 2, 1), ended(ownId, 7000, 0, 2)});
    run(0.5s);
    const QRectF leftRow = faceOf(phom()->cardsOnBoard.value(QStringLiteral("13_3")));
    for (const qint32 id : {left, across, right}) {
        const QQuickItem* spot = seatOf(id)->phomShownAt;
        ASSERT_TRUE(spot) << id;
        // One pixel of slack on each side for rounding in the mapped positions.
        const QRectF room = faceOf(spot).adjusted(-1, -1, 1, 1);
        const QRectF avatar = faceOf(seatOf(id)->avatarView->imageAvatar);
        int shown = 0;
        for (const Card* card : table->folderCard->findChildren<Card*>()) {
            const QRectF face = faceOf(card);
            // Shown cards are told from the rows by their drawing order of 150 or more. A card is
            // assigned to a seat by its centre, so one that sticks out of the box is still picked
            // up here and then fails the check on its whole face.
            if (!card->isVisible() || card->orderOnCanvas < 150 || !room.contains(face.center()))
                continue;
            ++shown;
            EXPECT_TRUE(room.contains(face)) << id << ": a shown card at " << face.x() << ", " << face.y();
            EXPECT_FALSE(face.intersects(leftRow)) << id;
            EXPECT_FALSE(face.intersects(avatar)) << id;
        }
        // Without the count the test would pass on an empty felt, as the loop would have nothing
        // to check.
        EXPECT_EQ(shown, id == left ? 9 : id == across ? 4 : 1) << id;
    }
}

// A side seat has little width, so a hand of nine or ten must overlap itself. These cases check
// that it does so without hiding a corner, leaving the canvas or covering a seat, the words or the
// invite.
TEST_F(PhomEnd, ASideSeatsLongShownHandLiesInRowsWhoseCornersAllRead)
{
    const struct {
        const char* what;
        qint32 id;
        qsizetype cards;
        // True leaves the fourth player out of the record: three are listed and the invite shows,
        // taking room on the right.
        bool inviting;
    } cases[] = {
        {"nine at the left", left, 9, false},
        {"ten at the left", left, 10, false},
        {"ten at the right", right, 10, false},
        {"nine at the right, the invite beside them", right, 9, true},
        {"ten at the right, the invite beside them", right, 10, true},
    };
    const QQuickItem* invite = table->cardGameUI->button(QStringLiteral("invite_btn"));
    for (const auto& c : cases) {
        ZODIR::currentMoney = GameBase::MONEY_FREE;
        UserData shown = ended(c.id, -4000, -1);
        // Replaces the empty hand from ended(). No other player in the record holds cards, so each
        // key on the board belongs to this hand.
        shown.extra.cards = aceToTen(c.cards);
        QList<UserData> users{shown, ended(across, 2000, 0), ended(ownId, 2000, 1)};
        // All cases run at play money, so the number of players listed is what decides the invite.
        if (!c.inviting)
            users << ended(c.id == left ? right : left, 0, 2);
        end(6, users);
        run(0.5s);
        ASSERT_EQ(invite->isVisible(), c.inviting) << c.what;

        const QList<const Card*> cards = shownOnBoard(shown);
        ASSERT_EQ(cards.size(), c.cards) << c.what;
        expectCornersRead(cards, c.what);
        QList<QRectF> clear;
        // The hand's own seat is included, so the cards may not cover their owner either. A hidden
        // seat takes no room.
        for (const qint32 id : {ownId, left, right, across})
            if (seatOf(id)->seat->isVisible())
                clear << faceOf(seatOf(id)->seat);
        if (c.inviting)
            clear << faceOf(invite);
        for (const TextEffext* effect : table->findChildren<TextEffext*>())
            if (effect->parentItem() && effect->parentItem()->isVisible())
                clear << faceOf(effect->parentItem());
        for (const Card* card : std::as_const(cards)) {
            const QRectF face = faceOf(card);
            EXPECT_TRUE(QRectF(0, 0, 1280, 720).contains(face)) << c.what;
            // Still a card a player reads at a glance, not a sliver.
            EXPECT_GE(face.width(), 44) << c.what;
            for (const QRectF& other : std::as_const(clear))
                EXPECT_FALSE(face.intersects(other)) << c.what << ": a shown card at " << face.x() << ", " << face.y()
                                                     << " over something at " << other.x() << ", " << other.y();
        }
        // Clears the felt. The cases reuse the same cards, so leftovers would be found under the
        // same keys.
        phom()->StartMatch({}, true);
        run(1s);
    }
}

// Uses amounts of up to a million so the texts are wide. At specialty 7 losers get words too, so
// three are expected.
TEST_F(PhomEnd, WordsAtASideSeatStayWhole)
{
    end(7, {ended(left, 1000000), ended(right, -500000), ended(across, -500000)});
    int words = 0;
    for (const TextEffext* effect : table->findChildren<TextEffext*>()) {
        const QQuickItem* word = effect->parentItem();
        if (!word || !word->isVisible())
            continue;
        ++words;
        // Mapped to the table, so the offset and scale of the items in between are counted.
        const QRectF box = word->mapRectToItem(table, QRectF(0, 0, word->width(), word->height()));
        EXPECT_GE(box.left(), 0) << effect->contentTxt->text().toStdString();
        EXPECT_LE(box.right(), 1280) << effect->contentTxt->text().toStdString();
    }
    EXPECT_EQ(words, 3);
}

TEST_F(PhomEnd, TheAcrossSeatsLongWordsStartRightOfItsPlateClearOfItsNameAndMoney)
{
    // "Ù khan" with a large amount: centred at a fixed spot, the line reached back over the plate's money.
    for (const qint64 change : {47500LL, 12475000LL}) {
        end(7, {ended(across, change), ended(right, -5000, -1)});
        const PlayerView* seat = seatOf(across);
        const QQuickItem* plate = seat->avatarView->displayName->parentItem();
        const QRectF plateBox = plate->mapRectToItem(table, QRectF(QPointF(), plate->size()));
        const Label* words = nullptr;
        // The losing seat floats words as well, so the winner's are picked by their text.
        for (const TextEffext* effect : table->findChildren<TextEffext*>())
            if (effect->parentItem()->isVisible() && effect->contentTxt->text().startsWith(QStringLiteral("Ù khan")))
                words = effect->contentTxt;
        ASSERT_TRUE(words) << change;
        // Measures the drawn text and not the label, taking it as centred: a label 300 wide with
        // 200 of text is measured from 50 to 250.
        const QRectF shown = words->mapRectToItem(table, QRectF((words->width() - words->contentWidth()) / 2, 0,
                                                                words->contentWidth(), words->contentHeight()));
        EXPECT_GT(shown.left(), plateBox.right()) << change;
        EXPECT_LE(shown.right(), 1280) << change;
        // Lets these words fade, or the next round could measure the earlier amount.
        run(4s);
    }
}

// The right seat shows nine cards beside a full row of four discards, with and without the invite.
TEST_F(PhomEnd, TheRightSeatsShownHandLiesClearOfItsFourDiscardsAndOfTheInvite)
{
    const struct {
        const char* what;
        bool inviting;
    } cases[] = {{"four at the table", false}, {"three, the invite showing", true}};
    const QQuickItem* invite = table->cardGameUI->button(QStringLiteral("invite_btn"));
    for (const auto& c : cases) {
        ZODIR::currentMoney = GameBase::MONEY_FREE;
        QList<CardData> row;
        for (int k = 0; k < 4; ++k) {
            // The notice carries the new card in `cards` and the whole row so far in
            // `playedCards`. The row is 10_2 to 13_2, while the shown hand is all suit 0, so no
            // key is used twice.
            row << CardData(10 + k, 2);
            phom()->Instance_OnSubmitTurn(TurnData{.cards = {row.last()}, .playedCards = row, .userId = right});
        }
        run(0.5s);
        QList<UserData> users{ended(right, -4000, -1, 9), ended(across, 2000, 0), ended(ownId, 2000, 1)};
        if (!c.inviting)
            users << ended(left, 0, 2);
        end(6, users);
        run(0.5s);
        QList<QRectF> discards;
        for (const CardData& card : std::as_const(row))
            discards << faceOf(phom()->cardsOnBoard.value(card.ToString()));
        int shown = 0;
        // Only the right player has cards in this record, so each card drawn at 150 or above is
        // his.
        for (const Card* card : table->folderCard->findChildren<Card*>()) {
            if (!card->isVisible() || card->orderOnCanvas < 150)
                continue;
            ++shown;
            const QRectF face = faceOf(card);
            EXPECT_TRUE(QRectF(0, 0, 1280, 720).contains(face)) << c.what;
            for (const QRectF& discard : std::as_const(discards))
                EXPECT_FALSE(face.intersects(discard)) << c.what << ": a shown card at " << face.x() << " over a discard at " << discard.x();
            if (c.inviting) {
                EXPECT_FALSE(face.intersects(faceOf(invite))) << c.what << ": a shown card at " << face.x() << " under the invite";
            }
        }
        EXPECT_EQ(shown, 9) << c.what;
        EXPECT_EQ(invite->isVisible(), c.inviting) << c.what;
        // The next match clears the felt.
        phom()->StartMatch({}, true);
        run(1s);
    }
}

// Tries the hand across against whatever may already lie on the felt: his discards, one or two
// melds, the pile and the end words.
TEST_F(PhomEnd, TheSeatAcrossShowsItsHandOnTheFeltWithEveryCornerReadable)
{
    const struct {
        const char* what;
        int specialty;
        // Must not share a card with the shown hand, which runs up from the ace in suits 1 and 2.
        // The sevens are free only because these cases show six cards or fewer; a seventh would be
        // 7_1 again.
        QList<QList<CardData>> melds;
        int discards;
        qsizetype shown;
    } cases[] = {
        {"ù khan, nine held", 7, {}, 0, 9},
        {"ù khan, ten held", 7, {}, 0, 10},
        {"burnt beside his four discards", 6, {}, 4, 9},
        {"one meld laid", 6, {{CardData(7, 0), CardData(7, 1), CardData(7, 2)}}, 4, 6},
        {"two melds laid", 6, {{CardData(7, 0), CardData(7, 1), CardData(7, 2)}, {CardData(3, 3), CardData(4, 3), CardData(5, 3)}}, 4, 3},
        {"two melds laid, four held", 6, {{CardData(7, 0), CardData(7, 1), CardData(7, 2)}, {CardData(3, 3), CardData(4, 3), CardData(5, 3)}}, 4, 4},
    };
    for (const auto& c : cases) {
        QList<CardData> row;
        for (int k = 0; k < c.discards; ++k) {
            // Gives 10_0, 11_0, 12_0 and then 10_1. The shown hand's ten is 10_2, so it does not
            // clash.
            row << CardData(10 + k % 3, k / 3);
            phom()->Instance_OnSubmitTurn(TurnData{.cards = {row.last()}, .playedCards = row, .userId = across});
        }
        if (!c.melds.isEmpty())
            phom()->_wc_OnPHOMUserSubmitSuite(PHOM_TurnData{.userId = across, .suites = c.melds});
        run(1s);
        QList<QRectF> laid;
        for (const CardData& card : std::as_const(row))
            laid << faceOf(phom()->cardsOnBoard.value(card.ToString()));
        for (const QList<CardData>& meld : c.melds)
            for (const CardData& card : meld)
                laid << faceOf(phom()->cardsOnBoard.value(card.ToString()));
        // At specialty 7 he is the winner, with 15000 and order 0; at 6 he is last and loses 4000.
        // Both ends show his hand.
        UserData shown = ended(across, c.specialty == 7 ? 15000 : -4000, c.specialty == 7 ? 0 : -1);
        // Ace to ten in two suits, none of them laid or discarded.
        shown.extra.cards = aceToTen(c.shown);
        end(c.specialty, {shown, ended(right, -5000, -1), ended(left, -5000, -1), ended(ownId, -5000, -1)});
        run(0.5s);

        const QRectF seat = faceOf(seatOf(across)->seat);
        QList<QRectF> words;
        for (const TextEffext* effect : table->findChildren<TextEffext*>())
            if (effect->parentItem() && effect->parentItem()->isVisible())
                words << faceOf(effect->parentItem());
        const QList<const Card*> cards = shownOnBoard(shown);
        ASSERT_EQ(cards.size(), c.shown) << c.what;
        expectCornersRead(cards, c.what);
        for (const Card* card : std::as_const(cards)) {
            const QRectF face = faceOf(card);
            EXPECT_TRUE(QRectF(0, 0, 1280, 720).contains(face)) << c.what;
            // Stricter than not overlapping: the cards must lie wholly below the seat, not beside
            // it.
            EXPECT_GE(face.top(), seat.bottom()) << c.what << ": a shown card up at the seat, at " << face.top();
            EXPECT_FALSE(face.intersects(faceOf(table->iconPhomDeckOfCards))) << c.what << ": over the pile";
            for (const QRectF& other : std::as_const(laid))
                EXPECT_FALSE(face.intersects(other)) << c.what << ": a shown card at " << face.x() << " over one at " << other.x();
            for (const QRectF& word : std::as_const(words))
                EXPECT_FALSE(face.intersects(word)) << c.what << ": a shown card at " << face.x() << " under the end words at " << word.x();
        }
        phom()->StartMatch({}, true);
        run(1s);
    }
}
