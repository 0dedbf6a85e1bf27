#pragma once
#include "CardRecords.h"

#include <QList>
#include <QString>

/// The value a shown Ba Cây hand reads: "SÁP" for three of a rank, else the
/// last digit of its sum with the ace as 1 and the ten and the faces as ten,
/// written "10" where it is 0.
namespace BaCayPoint {
QString label(const QList<CardData>& cards);
}  // namespace BaCayPoint
