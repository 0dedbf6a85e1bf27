#pragma once
#include "PortalCard.h"

#include <QStringList>

/// Cards written as the fixed deals write them, "7_3 8_3"; a text that names no card fails the test.
inline QList<PortalCard> cards(const QString& texts)
{
    QList<PortalCard> list;
    for (const QString& text : texts.split(' ', Qt::SkipEmptyParts))
        list.append(PortalCard::fromText(text).value());
    return list;
}
