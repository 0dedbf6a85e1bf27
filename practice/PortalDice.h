#pragma once
#include <QRandomGenerator>

/// The portal's one source of chance: the bots' comings and goings, their
/// pauses and the deals. Seeded, a run plays the same way every time.
namespace PortalDice {
QRandomGenerator& dice();
/// What the bots say and when: apart from the rest, seeded with it.
QRandomGenerator& talk();
/// Mini Tài Xỉu's own chance, which runs on its clock whatever the tables do: seeded with the rest,
/// it leaves the tables' deals as they would be without it.
QRandomGenerator& miniDice();
/// The prize cards that cash-outs draw, on a stream of their own.
QRandomGenerator& prizeCards();
/// The lottery's daily prizes, on a stream of their own.
QRandomGenerator& lotteryDraws();
/// Mini poker's and Trên Dưới's decks, on a stream of their own.
QRandomGenerator& miniCards();
/// The super jackpot's dice, on a stream of their own.
QRandomGenerator& jackpotDice();
void seed(quint32 value);
}  // namespace PortalDice
