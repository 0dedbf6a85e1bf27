#pragma once
#include "PortalCard.h"

#include <QStringList>

/// Cards written as the fixed deals name them, "rank_suit", split by spaces.
inline QList<PortalCard> cards(const QString& texts)
{
    QList<PortalCard> list;
    for (const QString& text : texts.split(' ', Qt::SkipEmptyParts))
        list.append(*PortalCard::fromText(text));
    return list;
}
