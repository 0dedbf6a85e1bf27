#include "PortalDice.h"

namespace {
QRandomGenerator& generator()
{
    static QRandomGenerator shared(QRandomGenerator::system()->generate());
    return shared;
}

QRandomGenerator& miniGenerator()
{
    static QRandomGenerator own(QRandomGenerator::system()->generate());
    return own;
}
}  // namespace

QRandomGenerator& PortalDice::dice() { return generator(); }

QRandomGenerator& PortalDice::talk()
{
    static QRandomGenerator chat(QRandomGenerator::system()->generate());
    return chat;
}

QRandomGenerator& PortalDice::miniDice() { return miniGenerator(); }

QRandomGenerator& PortalDice::prizeCards()
{
    static QRandomGenerator cards(QRandomGenerator::system()->generate());
    return cards;
}

QRandomGenerator& PortalDice::lotteryDraws()
{
    static QRandomGenerator draws(QRandomGenerator::system()->generate());
    return draws;
}

QRandomGenerator& PortalDice::miniCards()
{
    static QRandomGenerator cards(QRandomGenerator::system()->generate());
    return cards;
}

QRandomGenerator& PortalDice::jackpotDice()
{
    static QRandomGenerator dice(QRandomGenerator::system()->generate());
    return dice;
}

void PortalDice::seed(quint32 value)
{
    generator().seed(value);
    // Streams of their own, so that what the bots say, or mini Tài Xỉu's dice, never move a deal or a bot's play.
    talk().seed(value ^ 0x9E3779B9u);
    miniGenerator().seed(value ^ 0x5A17D1CEu);
    prizeCards().seed(value ^ 0x3C6EF372u);
    lotteryDraws().seed(value ^ 0x7F4A7C15u);
    miniCards().seed(value ^ 0x6A09E667u);
    jackpotDice().seed(value ^ 0x2545F491u);
}
