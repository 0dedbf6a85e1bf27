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
QRandomGenerator& PortalDice::miniDice() { return miniGenerator(); }
void PortalDice::seed(quint32 value)
{
    generator().seed(value);
    miniGenerator().seed(value ^ 0x5A17D1CEu);
}
