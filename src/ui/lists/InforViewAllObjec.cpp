/*
 * Switches a row's objects and toggles by index and starts its animation on activation, passing
 * over null entries.
 */
#include "InforViewAllObjec.h"

#include "Engine.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRows, "halvex.ui.list")

void InforViewAllObjec::SelectObj(int index)
{
    if (objs.isEmpty())
        return;
    // A bad index leaves visibility as it was; SelectToggle has no such check, so -1 there turns
    // every toggle off.
    if (index < 0 || index >= objs.size()) {
        qCWarning(lcRows) << "row holder has no object" << index << "of" << objs.size();
        return;
    }
    for (int i = 0; i < objs.size(); ++i)
        if (objs[i])
            objs[i]->setVisible(i == index);
}

void InforViewAllObjec::SelectToggle(int index)
{
    for (int i = 0; i < toggles.size(); ++i)
        if (toggles[i])
            toggles[i]->setIsOn(i == index);
}

void InforViewAllObjec::Delete()
{
    if (parentItem() && hasEngine())
        engine().destroy(parentItem());
}

void InforViewAllObjec::activated()
{
    if (animation)
        animation->Show();
}
