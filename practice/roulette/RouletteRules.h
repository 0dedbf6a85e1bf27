#pragma once
#include "Chips.h"
#include <QJsonArray>
#include <QList>
#include <QString>
#include <optional>

/// The house's roulette, single zero: what a bet covers and what it returns.
namespace RouletteRules {
/// One bet of a spin: the numbers it covers (none for the six outside kinds), its stake and its kind.
struct Bet {
    QList<qint32> numbers;
    qint64 stake = 0;
    qint32 kind = 0;
};

/// The kinds 8 to 13, which cover no listed numbers.
enum Outside : qint32 { red = 8, black = 9, even = 10, odd = 11, low = 12, high = 13 };

bool isRed(qint32 number);
/// Whether the outside kind covers `number`; zero is covered by none.
bool covers(qint32 kind, qint32 number);
/// The bets of a request, or why they are refused.
std::optional<QList<Bet>> read(const QJsonArray& bets, QString* why);
/// What a bet returns, its stake included, when `number` comes up: 36/n of the stake for a
/// bet on n numbers that holds it, twice the stake for an outside bet that covers it, else 0.
/// None when that would not fit.
Chips returns(const Bet& bet, qint32 number);
}  // namespace RouletteRules
