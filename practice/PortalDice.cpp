#include "PortalDice.h"

namespace {
QRandomGenerator& generator()
{
    static QRandomGenerator shared(QRandomGenerator::system()->generate());
    return shared;
}
}  // namespace

QRandomGenerator& PortalDice::dice() { return generator(); }

QRandomGenerator& PortalDice::talk()
{
    static QRandomGenerator chat(QRandomGenerator::system()->generate());
    return chat;
}

void PortalDice::seed(quint32 value)
{
    generator().seed(value);
    // A stream of its own, so that what the bots say never moves a deal or a bot's play.
    talk().seed(value ^ 0x9E3779B9u);
}
