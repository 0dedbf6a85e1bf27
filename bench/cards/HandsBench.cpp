#include "HandsBench.h"

#include "MAUBINHTurn.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int runs = 5;

/// Calls `fn` with every five-card hand of the deck; the count of hands.
template <typename Fn>
long long everyHand(const std::vector<CardData>& deck, Fn&& fn)
{
    long long hands = 0;
    QList<CardData> hand(5);
    const int n = static_cast<int>(deck.size());
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e) {
                        hand[0] = deck[a], hand[1] = deck[b], hand[2] = deck[c], hand[3] = deck[d], hand[4] = deck[e];
                        fn(hand);
                        ++hands;
                    }
    return hands;
}

/// Hands a second of one pass over every hand.
template <typename Fn>
double handsPerSecond(const std::vector<CardData>& deck, Fn&& fn)
{
    QElapsedTimer timer;
    timer.start();
    const long long hands = everyHand(deck, fn);
    return static_cast<double>(hands) / (static_cast<double>(timer.nsecsElapsed()) / 1e9);
}
}  // namespace

void runHandsBench()
{
    std::vector<CardData> deck;
    for (qint32 face = CardData::MINSUIT; face <= CardData::MAXSUIT; ++face)
        for (qint32 rank = CardData::MINRANK; rank <= CardData::MAXRANK; ++rank)
            deck.emplace_back(rank, face);
    qint64 sink = 0;
    const auto label = [&](const QList<CardData>& hand) {
        const MAUBINHTurn turn(hand);
        sink += turn.Value() + turn.FullName().size();
    };
    // The baseline: the copy and the stable sort by rank that every label begins with.
    const auto sort = [&](const QList<CardData>& hand) {
        QList<CardData> copy = hand;
        std::stable_sort(copy.begin(), copy.end(), [](const CardData& x, const CardData& y) { return x.card < y.card; });
        sink += copy.front().card;
    };
    // The two take turns pass by pass; the best pass of each counts.
    double labelled = 0, sorted = 0;
    for (int r = 0; r < runs; ++r) {
        labelled = std::max(labelled, handsPerSecond(deck, label));
        sorted = std::max(sorted, handsPerSecond(deck, sort));
    }
    std::printf("hands: MAUBINHTurn labels %.0f five-card hands/s; sorting the same cards %.0f/s; "
                "labelling costs %.1f× a sort (checksum %lld)\n",
                labelled, sorted, sorted / labelled, static_cast<long long>(sink));
}
