#pragma once
#include <QRandomGenerator>

/// The portal's one source of chance: the bots' comings and goings, their
/// pauses and the deals. Seeded, a run plays the same way every time.
namespace PortalDice {
QRandomGenerator& dice();
void seed(quint32 value);
}  // namespace PortalDice
