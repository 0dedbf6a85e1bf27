// The hands' names and where a betting table lays its pots, hands and words.
#include "../ChipTableFixture.h"
#include "../HandsOfThree.h"
#include "BettingTable.h"
#include "CardRecords.h"
#include "LIENG_GameManager.h"
#include "LiengRules.h"
#include "PlayerView.h"
#include "TableRecords.h"

namespace {
// One-letter suit names keep the hands in the tables below short enough to read as rows of cards.
constexpr qint32 S = CardData::SPADES, C = CardData::CLUBS, D = CardData::DIAMONDS, H = CardData::HEARTS;
using Order = BettingColumn::CardOrder;

// Builds a hand from ranks alone. Suits run 0, 1, 2, 3 by position and then start again, so cards
// of equal rank within a hand of three stay different cards: ranks({1, 1, 13}) holds aces of suits
// 0 and 1.
QList<CardData> ranks(std::initializer_list<int> list)
{
    QList<CardData> cards;
    int suit = 0;
    for (const int rank : list)
        cards.append(CardData(rank, suit++ % 4));
    return cards;
}

// Puts the portal's strength into the words the client uses, so the two can be compared as text.
// Three kinds have a word of their own; a point hand leaves the switch and becomes its number.
QString portalLabel(const QList<PortalCard>& hand)
{
    const LiengRules::Strength s = LiengRules::strength(hand);
    switch (s.kind) {
    case LiengRules::Kind::Sap: return QStringLiteral("SÁP");
    case LiengRules::Kind::Lieng: return QStringLiteral("LIÊNG");
    case LiengRules::Kind::Anh: return QStringLiteral("ẢNH");
    case LiengRules::Kind::Point: break;
    }
    return QString::number(s.point);
}
}  // namespace

TEST(LiengWords, HandsAreNamedStraightFirstThenSapThenFacesThenThePoint)
{
    // Only the last digit of the sum counts: 9 + 8 with a king adding nothing to it is 17, so "7",
    // and 10, 12, 13 give "0". 11, 12, 13 is both a straight and three faces and takes the
    // straight's name. 12, 13, 1 is a straight, but 13, 1, 2 does not wrap round and counts as 3
    // points.
    const struct {
        QList<CardData> cards;
        const char* label;
    } cases[] = {
        {ranks({9, 8, 13}), "7"},     {ranks({10, 12, 13}), "0"},    {ranks({1, 1, 13}), "2"},
        {ranks({11, 11, 12}), "ẢNH"}, {{{5, S}, {5, C}, {5, H}}, "SÁP"}, {ranks({11, 12, 13}), "LIÊNG"},
        {ranks({13, 1, 2}), "3"},     {ranks({1, 2, 3}), "LIÊNG"},    {ranks({10, 11, 12}), "LIÊNG"},
        {ranks({12, 13, 1}), "LIÊNG"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LIENG_GameManager::LiengLabel(c.cards), QString::fromUtf8(c.label)) << c.label;
}

TEST(LiengWords, EveryHandOfTheDeckIsNamedAsThePortalRanksIt)
{
    const QList<PortalCard> deck = PortalCard::deck();
    // The callback reports whether both names agree. 22100 is 52 * 51 * 50 / 6, the number of
    // hands of three when order does not matter.
    const int hands = eachHandOfThree(deck, [](const QList<PortalCard>& hand) {
        QList<CardData> cards;
        for (const PortalCard& card : hand)
            cards.append(CardData(card.rank, card.suit));
        const QString client = LIENG_GameManager::LiengLabel(cards), portal = portalLabel(hand);
        EXPECT_EQ(client, portal) << hand[0].text().toStdString() << " " << hand[1].text().toStdString() << " "
                                  << hand[2].text().toStdString();
        return client == portal;
    });
    EXPECT_EQ(hands, 22100);
}

TEST(BettingLayout, PotsLieInRowsOfFourAndANinthStartsTheSecondRowAgain)
{
    const QPointF anchor(0.5, -0.25);
    // Places are offsets from the anchor. Pots stand 1.5 apart and a row is centred, so four begin
    // at -1.5 * 3 / 2 = -2.25. One row keeps the anchor's height; from five pots on, the rows lie
    // at 0.6 and -0.8. The ninth pot shares the fifth's place.
    const struct {
        int n;
        QList<QPointF> places;
    } cases[] = {
        {1, {{0, 0}}},
        {2, {{-0.75, 0}, {0.75, 0}}},
        {4, {{-2.25, 0}, {-0.75, 0}, {0.75, 0}, {2.25, 0}}},
        {5, {{-2.25, 0.6}, {-0.75, 0.6}, {0.75, 0.6}, {2.25, 0.6}, {0, -0.8}}},
        {7, {{-2.25, 0.6}, {-0.75, 0.6}, {0.75, 0.6}, {2.25, 0.6}, {-1.5, -0.8}, {0, -0.8}, {1.5, -0.8}}},
        {9,
         {{-2.25, 0.6}, {-0.75, 0.6}, {0.75, 0.6}, {2.25, 0.6}, {-2.25, -0.8}, {-0.75, -0.8}, {0.75, -0.8},
          {2.25, -0.8}, {-2.25, -0.8}}},
    };
    for (const auto& c : cases) {
        const QList<QPointF> places = BettingTable::potPlaces(c.n, anchor);
        // The size is asserted first because the loop indexes the list up to n.
        ASSERT_EQ(places.size(), c.n);
        for (int i = 0; i < c.n; ++i) {
            EXPECT_NEAR(places[i].x(), anchor.x() + c.places[i].x(), 1e-9) << c.n << " pots, pot " << i;
            EXPECT_NEAR(places[i].y(), anchor.y() + c.places[i].y(), 1e-9) << c.n << " pots, pot " << i;
        }
    }
}

TEST(BettingLayout, ShownHandsRunFromTheCardViewAndKeepEachColumnsOrder)
{
    const QPointF view(3, 1);
    for (const int d : {1, -1}) {
        // The row starts half a step of 0.6 before the view and d gives its direction: with the
        // view at x 3 and d -1, the third card aims at 3 - 0.9 = 2.1.
        const double xs[] = {-0.3, 0.3, 0.9};
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(BettingTable::shownAim(k, view, d).x(), view.x() + d * xs[k], 1e-9) << d << " " << k;
            EXPECT_DOUBLE_EQ(BettingTable::shownAim(k, view, d).y(), view.y());
        }
    }
    // In both sorted orders the two fives come out as sent, spades before clubs. TensFirst puts
    // the king and the ten ahead and lets the rest rise from the 2.
    const QList<CardData> sent{{5, S}, {13, H}, {10, D}, {5, C}, {2, S}};
    EXPECT_EQ(BettingTable::inOrder(sent, Order::AsSent), sent);
    EXPECT_EQ(BettingTable::inOrder(sent, Order::TensFirst), (QList<CardData>{{13, H}, {10, D}, {2, S}, {5, S}, {5, C}}));
    EXPECT_EQ(BettingTable::inOrder(sent, Order::RankAscending),
              (QList<CardData>{{2, S}, {5, S}, {5, C}, {10, D}, {13, H}}));
}

TEST(BettingLayout, MoneyWordsStandOverTheAvatarUnderItAcrossAndInsideTheScreen)
{
    const QRectF screen(0, 0, 1280, 720);
    // A box is centred on its avatar unless that would push it off the screen. The avatar at x 32
    // has its centre at 77, but the words stop at 108; on the right 1178 becomes 1172, again 108
    // from the edge. At x 600 there is room, so the centre stays 645.
    const struct {
        QRectF avatar;
        bool across;
        double centreX;
    } cases[] = {
        {{535, 104, 90, 90}, true, 580},
        // The side seats stand near the screen's edges: their words move in.
        {{32, 244, 90, 90}, false, 108},
        {{1133, 244, 90, 90}, false, 1172},
        {{36, 528, 90, 90}, false, 108},
        {{600, 300, 90, 90}, false, 645},
    };
    for (const auto& c : cases) {
        const QRectF box = BettingTable::moneyWordsBox(c.avatar, c.across, screen);
        EXPECT_FALSE(box.intersects(c.avatar)) << c.avatar.x();
        EXPECT_TRUE(screen.contains(box)) << c.avatar.x();
        EXPECT_GE(box.width(), 200) << "room for -10.000.000 Xu";
        EXPECT_DOUBLE_EQ(box.center().x(), c.centreX);
        // Near it: over it clear of the owner's crown, which rises above its rim.
        const double gap = c.across ? box.top() - c.avatar.bottom() : c.avatar.top() - box.bottom();
        // The gap is measured on the side where the words belong, so a box on the wrong side gives
        // a negative number and fails here as well.
        EXPECT_GE(gap, c.across ? 2 : 12);
        EXPECT_LE(gap, 16);
    }
}

TEST(BettingLayout, TheTurnOffersFoldOnlyToOneWhoOwes)
{
    // With the first flag false there are no buttons at all; with it true, the second flag decides
    // whether fold is left out.
    EXPECT_EQ(LIENG_GameManager::turnButtons(true, true), (QStringList{"LIENG_call_btn", "LIENG_raise_btn"}));
    EXPECT_EQ(LIENG_GameManager::turnButtons(true, false),
              (QStringList{"LIENG_call_btn", "LIENG_raise_btn", "LIENG_fold_btn"}));
    EXPECT_TRUE(LIENG_GameManager::turnButtons(false, false).isEmpty());
    EXPECT_EQ(BettingTable::raiseStatus(5000), QStringLiteral("Tố thêm +5.000"));
}
