/*
 * Turns three or five cards into a kind, a name key and a number by which hands compare.
 * DataOfCards folds and sorts the cards, then GetKindByCards reads that order and sets the key, so
 * the classification and the values taken from the middle card lean on the sort. Value passes the
 * hand to the function of its kind, which adds the ranks to that kind's base. The ace is stored as
 * 1 and sorts first, yet it counts 14 in the strength.
 */
#include "MAUBINHTurn.h"

#include "CardLogic.h"

#include <QHash>
#include <algorithm>

namespace {
int acesHigh(const CardData& card) { return card.card == CardData::ACE ? 14 : card.card; }

// Sorts anew because the stored order keeps the ace first: a hand held as 1 5 5 9 13 comes back as
// 5 5 9 13 14.
QList<int> ranksAscending(const QList<CardData>& cards)
{
    QList<int> ranks;
    for (const CardData& card : cards)
        ranks.append(acesHigh(card));
    std::sort(ranks.begin(), ranks.end());
    return ranks;
}

/// The rank shared by the three or four of a kind: the middle card always holds it.
int middleRank(const QList<CardData>& h) { return h.size() > 2 ? acesHigh(h[2]) : 0; }

// Compares the raw rank, so an ace is found only when it is held as CardData::ACE and not as 14.
bool hasRank(const QList<CardData>& cards, int rank)
{
    return std::any_of(cards.begin(), cards.end(), [rank](const CardData& card) { return card.card == rank; });
}

/// The straight's key: to the ace when the king is there too, from the ace when not.
QString straightName(const QList<CardData>& cards, const QString& name)
{
    // 10 J Q K A holds both ace and king and gets "thuong"; A 2 3 4 5 has no king and gets "ha"; 5
    // 6 7 8 9 keeps the bare key.
    if (!hasRank(cards, CardData::ACE))
        return name;
    return name + (hasRank(cards, CardData::KING) ? QStringLiteral("thuong") : QStringLiteral("ha"));
}

const QHash<QString, QString>& fullNames()
{
    // Built once, on the first call. A key set by GetKindByCards needs its row here, or FullName
    // falls back to "Mậu Thầu".
    static const QHash<QString, QString> names{
        {QStringLiteral("thungphasanhthuong"), QStringLiteral("Thùng Phá Sảnh Thượng")},
        {QStringLiteral("thungphasanhha"), QStringLiteral("Thùng Phá Sảnh Hạ")},
        {QStringLiteral("thungphasanh"), QStringLiteral("Thùng Phá Sảnh")},
        {QStringLiteral("thung"), QStringLiteral("Thùng")},
        {QStringLiteral("sanhthuong"), QStringLiteral("Sảnh Thượng")},
        {QStringLiteral("sanhha"), QStringLiteral("Sảnh Hạ")},
        {QStringLiteral("sanh"), QStringLiteral("Sảnh")},
        {QStringLiteral("tuquyat"), QStringLiteral("Tứ Quý Át")},
        {QStringLiteral("tuquy"), QStringLiteral("Tứ quý")},
        {QStringLiteral("culu"), QStringLiteral("Cù Lũ")},
        {QStringLiteral("samco"), QStringLiteral("Sám Cô")},
        {QStringLiteral("thu"), QStringLiteral("Thú")},
        {QStringLiteral("dach"), QStringLiteral("Dách")},
        {QStringLiteral("mauthau"), QStringLiteral("Mậu Thầu")},
    };
    return names;
}
}  // namespace

void MAUBINHTurn::DataOfCards(const QList<CardData>& cards)
{
    // A high ace is the ace: every caller names the same cards alike.
    _dataOfCards.clear();
    // The test spares 13, which the remainder would turn into 0; 14 becomes 1.
    for (const CardData& card : cards)
        _dataOfCards.append(card.card >= 14 ? CardData(card.card % 13, card.face) : card);
    std::stable_sort(_dataOfCards.begin(), _dataOfCards.end(),
                     [](const CardData& a, const CardData& b) { return a.card < b.card; });
    // Must follow the sort, and fills Name besides returning the kind.
    Kind = GetKindByCards();
}

void MAUBINHTurn::Reset()
{
    _dataOfCards.clear();
    // Classifying an empty list would give MT instead; both are worth 0.
    Kind = MAUBINH_TurnKind::NONE;
    Name.clear();
}

QString MAUBINHTurn::FullName() const
{
    return fullNames().value(Name, QStringLiteral("Mậu Thầu"));
}

QString MAUBINHTurn::ToString() const
{
    // Indexed by the enum's number, so the order here must follow MAUBINH_TurnKind.
    static const char* const names[] = {"NONE", "MT", "D", "HD", "SC", "S", "T", "CL", "TQ", "TPS"};
    return QString::fromLatin1(names[static_cast<int>(Kind)]);
}

// The set is tested after four of a kind, and the pair after the set, because the stronger hand
// would pass the weaker test too. Equal ranks lie side by side after the sort, so looking at fixed
// runs of neighbours is enough.
MAUBINH_TurnKind MAUBINHTurn::GetKindByCards()
{
    using namespace CardLogic;
    const QList<CardData>& c = _dataOfCards;
    const auto named = [this](MAUBINH_TurnKind kind, const QString& name) {
        Name = name;
        return kind;
    };
    if (c.size() == 3) {
        if (isSamCo(c))
            return named(MAUBINH_TurnKind::SC, QStringLiteral("samco"));
        if (IsDoi(c[0], c[1]) || IsDoi(c[1], c[2]))
            return named(MAUBINH_TurnKind::D, QStringLiteral("dach"));
        return named(MAUBINH_TurnKind::MT, QStringLiteral("mauthau"));
    }
    if (c.size() != 5)
        return named(MAUBINH_TurnKind::MT, QStringLiteral("mauthau"));

    if (IsThungPhaSanh(c))
        return named(MAUBINH_TurnKind::TPS, straightName(c, QStringLiteral("thungphasanh")));
    if (IsThung(c))
        return named(MAUBINH_TurnKind::T, QStringLiteral("thung"));
    if (IsSanh(c))
        return named(MAUBINH_TurnKind::S, straightName(c, QStringLiteral("sanh")));
    // Four equal cards start at index 0 or 1. Aces sort first, so four of them start at 0; in A K
    // K K K the first four do not match and the key stays "tuquy".
    if (IsTuQuy(c.mid(0, 4)) || IsTuQuy(c.mid(1, 4)))
        return named(MAUBINH_TurnKind::TQ, IsTuQuy(c.mid(0, 4)) && c[0].card == CardData::ACE ? QStringLiteral("tuquyat")
                                                                                  : QStringLiteral("tuquy"));
    // With the set at either end, the other two cards are neighbours and may make it CL. With the
    // set in the middle, as in 4 9 9 9 K, they differ, so that case is SC at once.
    if (isSamCo(c.mid(0, 3)))
        return IsDoi(c[3], c[4]) ? named(MAUBINH_TurnKind::CL, QStringLiteral("culu")) : named(MAUBINH_TurnKind::SC, QStringLiteral("samco"));
    if (isSamCo(c.mid(2, 3)))
        return IsDoi(c[0], c[1]) ? named(MAUBINH_TurnKind::CL, QStringLiteral("culu")) : named(MAUBINH_TurnKind::SC, QStringLiteral("samco"));
    if (isSamCo(c.mid(1, 3)))
        return named(MAUBINH_TurnKind::SC, QStringLiteral("samco"));
    // A pair at 0 leaves 2-3 or 3-4 for a second one; a pair at 1 leaves only 3-4.
    if (IsDoi(c[0], c[1]))
        return IsDoi(c[2], c[3]) || IsDoi(c[3], c[4]) ? named(MAUBINH_TurnKind::HD, QStringLiteral("thu"))
                                                      : named(MAUBINH_TurnKind::D, QStringLiteral("dach"));
    if (IsDoi(c[1], c[2]))
        return IsDoi(c[3], c[4]) ? named(MAUBINH_TurnKind::HD, QStringLiteral("thu")) : named(MAUBINH_TurnKind::D, QStringLiteral("dach"));
    if (IsDoi(c[2], c[3]) || IsDoi(c[3], c[4]))
        return named(MAUBINH_TurnKind::D, QStringLiteral("dach"));
    return named(MAUBINH_TurnKind::MT, QStringLiteral("mauthau"));
}

qint32 MAUBINHTurn::Value() const
{
    const QList<CardData>& h = _dataOfCards;
    switch (Kind) {
    case MAUBINH_TurnKind::NONE: return 0;
    case MAUBINH_TurnKind::MT: return valueHighCard(h, true);
    case MAUBINH_TurnKind::D: return valueOnePair(h);
    case MAUBINH_TurnKind::HD: return valueTwoPairs(h);
    case MAUBINH_TurnKind::SC: return valueSet(h);
    case MAUBINH_TurnKind::S: return valueStraight(h);
    case MAUBINH_TurnKind::T: return valueFlush(h);
    case MAUBINH_TurnKind::CL: return valueFullHouse(h);
    case MAUBINH_TurnKind::TQ: return valueFourOfAKind(h);
    case MAUBINH_TurnKind::TPS: return valueStraightFlush(h);
    }
    return 0;
}

// Each place is a base-15 digit and no rank passes 14, so a higher top card outweighs everything
// below it. A K Q J 9 gives 14*50625 + 13*3375 + 12*225 + 11*15 + 9 = 755499, under the first base
// of 1000000. A three-card A K Q gives 755325, the same sum without the two low places, so hands
// of both sizes compare.
qint32 MAUBINHTurn::valueHighCard(const QList<CardData>& cards, bool checkAce)
{
    QList<int> ranks;
    for (const CardData& card : cards)
        ranks.append(checkAce ? acesHigh(card) : card.card);
    std::sort(ranks.begin(), ranks.end());
    qint32 sum = 0, weight = cards.size() == 3 ? 15 * 15 : 1;
    for (int rank : ranks) {
        sum += rank * weight;
        weight *= 15;
    }
    return sum;
}

qint32 MAUBINHTurn::valueOnePair(const QList<CardData>& cards)
{
    const QList<int> ranks = ranksAscending(cards);
    int pair = 0;
    for (qsizetype i = 1; i < ranks.size(); ++i)
        if (ranks[i] == ranks[i - 1])
            pair = ranks[i];
    QList<int> kickers;  // highest first
    for (auto rank = ranks.crbegin(); rank != ranks.crend(); ++rank)
        if (*rank != pair)
            kickers.append(*rank);
    // The pair outweighs its kickers, which stay under 3375 together. 10 10 K 7 4 gives 1000000 +
    // 33750 + 2925 + 105 + 4 = 1036784; a three-card 10 10 K stops at 1036675.
    qint32 value = ONE_PAIR + pair * 3375;
    const int weights[] = {225, 15, 1};
    // The cap keeps the index inside weights: cards without a pair would all count as kickers.
    for (qsizetype i = 0; i < std::min<qsizetype>(kickers.size(), 3); ++i)
        value += kickers[i] * weights[i];
    return value;
}

qint32 MAUBINHTurn::valueTwoPairs(const QList<CardData>& cards)
{
    const QList<int> ranks = ranksAscending(cards);
    QList<int> pairs;  // ascending
    int odd = 0;
    for (qsizetype i = 0; i < ranks.size();) {
        // A pair is stepped over whole; a single card becomes odd. 7 7 K K A gives 2000000 +
        // 13*225 + 7*15 + 14 = 2003044.
        if (i + 1 < ranks.size() && ranks[i] == ranks[i + 1]) {
            pairs.append(ranks[i]);
            i += 2;
        } else {
            odd = ranks[i++];
        }
    }
    const int high = pairs.isEmpty() ? 0 : pairs.last(), low = pairs.size() > 1 ? pairs.first() : 0;
    return TWO_PAIRS + high * 225 + low * 15 + odd;
}

// Relies on sorted cards, as do the full house and the four of a kind. The other cards add
// nothing, so equal ranks tie.
qint32 MAUBINHTurn::valueSet(const QList<CardData>& h) { return SET + middleRank(h); }
// The ace weighs 14 in the low straight too: A 2 3 4 5 adds 726572, above 9 10 J Q K with 701259
// and below 10 J Q K A with 755500.
qint32 MAUBINHTurn::valueStraight(const QList<CardData>& h) { return STRAIGHT + valueHighCard(h, true); }
qint32 MAUBINHTurn::valueFlush(const QList<CardData>& h) { return FLUSH + valueHighCard(h, true); }
qint32 MAUBINHTurn::valueFullHouse(const QList<CardData>& h) { return FULL_HOUSE + middleRank(h); }
qint32 MAUBINHTurn::valueFourOfAKind(const QList<CardData>& h) { return FOUR_OF_A_KIND + middleRank(h); }
qint32 MAUBINHTurn::valueStraightFlush(const QList<CardData>& h) { return STRAIGHT_FLUSH + valueHighCard(h, true); }
