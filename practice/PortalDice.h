#pragma once
#include <QRandomGenerator>

/// The portal's one source of chance: the bots' comings and goings, their
/// pauses and the deals. Seeded, a run plays the same way every time.
namespace PortalDice {
QRandomGenerator& dice();
/// What the bots say and when: apart from the rest, seeded with it.
QRandomGenerator& talk();
void seed(quint32 value);
}  // namespace PortalDice
