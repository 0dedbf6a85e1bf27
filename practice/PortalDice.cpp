#include "PortalDice.h"

namespace {
QRandomGenerator& generator()
{
    static QRandomGenerator shared(QRandomGenerator::system()->generate());
    return shared;
}
}  // namespace

QRandomGenerator& PortalDice::dice() { return generator(); }
void PortalDice::seed(quint32 value) { generator().seed(value); }
