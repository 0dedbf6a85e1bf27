#pragma once
#include "CardRecords.h"

#include <QList>
#include <QStringList>
#include <array>

/// Tests of card combinations for labels, buttons and suggestions; the
/// server decides every rule. Pure functions: the meld ones write only the
/// cards' marks (`pair`), groups (`suite`) and positions (`index`).
namespace CardLogic {
inline constexpr int HIGH_CARD = 0, ONE_PAIR = 1, TWO_PAIR = 2, THREE_OF_KIND = 3, STRAIGHT = 4, STRAIGHT_DOWN = 5,
                     STRAIGHT_UP = 6, FLUSH = 7, FULL_HOUSE = 8, FOUR_OF_KIND = 9, STRAIGHT_FLUSH = 10,
                     STRAIGHT_FLUSH_DOWN = 11, STRAIGHT_FLUSH_UP = 12, ROYAL_FLUSH = 12;
/// The hands' names by rank.
extern const QStringList RANK_NAMES;
/// The order of the ranks 0 to 13, the ace highest.
inline constexpr std::array<int, 14> R_O{-1, 14, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

/// Two cards of one rank, as sent (1 and 14 differ), in two suits.
bool IsDoi(const CardData& card1, const CardData& card2);
/// Three or more consecutive ranks; the ace is high unless a 2 is among them.
bool IsSanh(const QList<CardData>& cards);
bool isSamCo(const QList<CardData>& cards);
bool IsTuQuy(const QList<CardData>& cards);
/// Three or more cards of one suit.
bool IsThung(const QList<CardData>& cards);
bool IsThungPhaSanh(const QList<CardData>& cards);
/// Three or more cards of one suit in sequence, the ace always low and never after the king.
bool IsSuitRunAceLow(const QList<CardData>& cards);
/// Six cards whose pairs' ranks run on; the pairs themselves are not tested.
bool Is3DoiThong(const QList<CardData>& cards);
bool Is4DoiThong(const QList<CardData>& cards);

/// Marks 2 on every card that can join a meld with another: same rank, or same suit at most 2 ranks apart.
void callPair(QList<CardData>& cards);
/// Groups the cards marked `pair` into same-suit runs; runs of three or more are marked 1 and numbered from `id`.
void sortFace(QList<CardData>& cards, int pair, int id);
/// Groups the cards marked `pair` into same-rank sets; sets of three or more are marked 1 and numbered from `id`.
void sortNumber(QList<CardData>& cards, int pair, int id);
/// A copy ordered by mark, group, rank and suit.
QList<CardData> sort(const QList<CardData>& cards);
}  // namespace CardLogic
