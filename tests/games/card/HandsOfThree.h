#pragma once
#include <QList>

/// Gives `each` every hand of three cards of `deck`, each once, until it answers false;
/// says how many it was given.
template <typename Card, typename Each>
int eachHandOfThree(const QList<Card>& deck, Each each)
{
    int hands = 0;
    for (qsizetype a = 0; a < deck.size(); ++a)
        for (qsizetype b = a + 1; b < deck.size(); ++b)
            for (qsizetype c = b + 1; c < deck.size(); ++c) {
                ++hands;
                if (!each(QList<Card>{deck[a], deck[b], deck[c]}))
                    return hands;
            }
    return hands;
}
