/*
 * Judges plays of one to three cards of equal rank and picks a bot's play. Comparisons rest on
 * PortalCard::strength(), which gives each card of the deck its own number: the 3 of spades is 0,
 * an ace 44 to 47, the 2 of hearts 51. kind() decides what is legal, beats() builds on it, and
 * botPlay() tries candidates through beats().
 */
#include "TienLenRules.h"

#include <QStringList>
#include <algorithm>

QString PortalCard::text() const { return QString::number(rank) + QLatin1Char('_') + QString::number(suit); }

std::optional<PortalCard> PortalCard::fromText(const QString& text)
{
    // value() yields an empty string for a missing part, which toInt() refuses, so "12" fails; the
    // size test refuses "12_3_1". "12_3" is the queen of hearts.
    const QStringList parts = text.split(QLatin1Char('_'));
    bool rankOk = false, suitOk = false;
    const int rank = parts.value(0).toInt(&rankOk);
    const int suit = parts.value(1).toInt(&suitOk);
    if (parts.size() != 2 || !rankOk || !suitOk || rank < 1 || rank > 13 || suit < 0 || suit > 3)
        return std::nullopt;
    return PortalCard{rank, suit};
}

namespace TienLenRules {
void order(QList<PortalCard>& cards)
{
    std::sort(cards.begin(), cards.end(), [](PortalCard a, PortalCard b) { return a.strength() < b.strength(); });
}

std::optional<int> kind(const QList<PortalCard>& play)
{
    if (play.isEmpty() || play.size() > 3)
        return std::nullopt;
    // The count refuses a play that names the same card twice, which the rank test alone would
    // take for a pair.
    for (const PortalCard& card : play)
        if (card.rank != play.first().rank || std::count(play.begin(), play.end(), card) != 1)
            return std::nullopt;
    return static_cast<int>(play.size());
}

namespace {
int top(const QList<PortalCard>& cards)
{
    // Below the lowest strength, 0, so any card replaces it.
    int best = -1;
    for (const PortalCard& card : cards)
        best = std::max(best, card.strength());
    return best;
}
}  // namespace

bool beats(const QList<PortalCard>& play, const QList<PortalCard>& board)
{
    const std::optional<int> size = kind(play);
    if (!size)
        return false;
    if (board.isEmpty())
        return true;
    // Only the highest cards are compared: 5 of spades with 5 of hearts (11) beats 5 of clubs with
    // 5 of diamonds (10).
    return *size == board.size() && top(play) > top(board);
}

QList<PortalCard> botPlay(const QList<PortalCard>& hand, const QList<PortalCard>& board)
{
    QList<PortalCard> sorted = hand;
    order(sorted);
    if (board.isEmpty())
        return sorted.isEmpty() ? QList<PortalCard>{} : QList<PortalCard>{sorted.first()};
    // A board larger than the hand skips the loop, and the bot passes.
    const qsizetype size = board.size();
    // The cards of each rank run together in order: the least play that beats is the first that does.
    for (qsizetype i = 0; i + size <= sorted.size(); ++i) {
        const QList<PortalCard> play = sorted.mid(i, size);
        if (beats(play, board))
            return play;
    }
    return {};
}

QList<PortalCard> deck()
{
    QList<PortalCard> cards;
    for (int rank = 1; rank <= 13; ++rank)
        for (int suit = 0; suit < 4; ++suit)
            cards.append({rank, suit});
    return cards;
}
}  // namespace TienLenRules
