/*
 * Shows one picture of the list and hides the others: a random one at the start, or the one
 * setDealerIndex names later.
 */
#include "DealerSprite.h"

#include "Looks.h"

void DealerSprite::setDealerIndex(int index)
{
    if (index < 0 || index >= _listSprite.size())
        return;
    for (qsizetype i = 0; i < _listSprite.size(); ++i)
        if (_listSprite[i])
            _listSprite[i]->setVisible(i == index);
}

void DealerSprite::started()
{
    // An empty list leaves no range to draw from.
    if (_listSprite.isEmpty())
        return;
    const auto drawn = static_cast<qsizetype>(Looks::below(static_cast<int>(_listSprite.size())));
    for (qsizetype i = 0; i < _listSprite.size(); ++i)
        if (_listSprite[i])
            _listSprite[i]->setVisible(i == drawn);
}
