/*
 * Scores three-card hands and turns them into the chips each seat gains or loses. Both settlements
 * rest on `score`: `againstBanker` compares scores alone, while `chicken` goes through `beats`,
 * which also weighs the top card. The functions keep no state and only return dues, so booking
 * them is left to the caller.
 */
#include "BaCayRules.h"

#include <algorithm>
#include <numeric>

namespace BaCayRules {

namespace {
int worth(const PortalCard& card) { return std::min(card.rank, 10); }
int highRank(const PortalCard& card) { return card.rank == 1 ? 14 : card.rank; }
}  // namespace

int point(const QList<PortalCard>& hand)
{
    const int sum = std::accumulate(hand.begin(), hand.end(), 0, [](int total, const PortalCard& card) {
        return total + worth(card);
    });
    const int digit = sum % 10;
    return digit == 0 ? 10 : digit;
}

bool isSap(const QList<PortalCard>& hand)
{
    // The size test comes first, so `first()` is never reached on an empty hand.
    return hand.size() == handSize
           && std::all_of(hand.begin(), hand.end(), [&](const PortalCard& card) { return card.rank == hand.first().rank; });
}

int score(const QList<PortalCard>& hand) { return isSap(hand) ? sapScore : point(hand); }

int topCard(const QList<PortalCard>& hand)
{
    int top = 0;
    // The factor 4 keeps rank ahead of suit while suits run 0 to 3: an ace gives 56 to 59, a king
    // 52 to 55.
    for (const PortalCard& card : hand)
        top = std::max(top, highRank(card) * 4 + card.suit);
    return top;
}

bool beats(const QList<PortalCard>& a, const QList<PortalCard>& b)
{
    const int first = score(a), second = score(b);
    return first != second ? first > second : topCard(a) > topCard(b);
}

QList<int> places(const QList<QList<PortalCard>>& hands)
{
    QList<int> result;
    // `beats` is strict, so a hand never counts against itself.
    for (const QList<PortalCard>& hand : hands)
        result.append(static_cast<int>(std::count_if(hands.begin(), hands.end(),
                                                     [&](const QList<PortalCard>& other) { return beats(other, hand); })));
    return result;
}

QList<qint64> againstBanker(const QList<Seat>& seats, qsizetype banker)
{
    QList<qint64> dues(seats.size(), 0);
    if (banker < 0 || banker >= seats.size())
        return dues;
    const int bankerScore = score(seats[banker].hand);
    QList<qsizetype> winners;
    // Losers pay in before any winner is paid: with a balance of 5 and 10 collected, two winners
    // staking 10 get 10 and 5, leaving the banker at -5.
    qint64 purse = std::max<qint64>(seats[banker].balance, 0);
    for (qsizetype i = 0; i < seats.size(); ++i) {
        if (i == banker)
            continue;
        if (score(seats[i].hand) > bankerScore) {
            winners.append(i);
            continue;
        }
        const qint64 paid = std::min(seats[i].stake, std::max<qint64>(seats[i].balance, 0));
        dues[i] = -paid;
        dues[banker] += paid;
        purse += paid;
    }
    for (const qsizetype i : std::as_const(winners)) {
        const qint64 paid = std::min(seats[i].stake, purse);
        purse -= paid;
        dues[i] = paid;
        dues[banker] -= paid;
    }
    return dues;
}

ChickenDues chicken(const QList<QList<PortalCard>>& hands, qint64 bet, qint64 pot)
{
    ChickenDues dues;
    const auto count = static_cast<qint64>(hands.size());
    dues.seats = QList<qint64>(hands.size(), -bet);
    dues.pot = bet * count;
    for (qsizetype i = 0; i < hands.size(); ++i)
        if (dues.best < 0 || beats(hands[i], hands[dues.best]))
            dues.best = i;
    if (dues.best < 0)
        return dues;
    // With three hands, a bet of 10 and no SÁP, the dues are +10, -20, -20 and 30 for the pot.
    for (qsizetype i = 0; i < hands.size(); ++i)
        dues.seats[i] += i == dues.best ? bet * (count - 1) : -bet;
    dues.taken = isSap(hands[dues.best]);
    if (dues.taken) {
        dues.seats[dues.best] += pot + bet * count;
        // This leaves the pot's due at minus its old amount, since the new antes go in and
        // straight out.
        dues.pot -= pot + bet * count;
    }
    return dues;
}
}  // namespace BaCayRules
