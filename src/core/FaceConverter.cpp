/*
 * Joins a rank's text and a suit's sign, so rank 7 in suit 4 gives "7♥"; a suit outside 1 to 4
 * leaves the rank alone.
 */
#include "FaceConverter.h"

namespace {
QString rankText(qint32 rank)
{
    switch (rank) {
    case CardData::ACE: return QStringLiteral("A");
    case CardData::JACK: return QStringLiteral("J");
    case CardData::QUEEN: return QStringLiteral("Q");
    case CardData::KING: return QStringLiteral("K");
    // There is no range check: a rank outside the deck is printed as its digits too.
    default: return QString::number(rank);
    }
}

// The history's suits are counted from 1.
QString suitSign(qint32 face)
{
    switch (face) {
    case 1: return QStringLiteral("♠");
    case 2: return QStringLiteral("♣");
    case 3: return QStringLiteral("♦");
    case 4: return QStringLiteral("♥");
    default: return {};
    }
}
}  // namespace

QString FaceConverter::ToString(const CardData& data) { return rankText(data.card) + suitSign(data.face); }
