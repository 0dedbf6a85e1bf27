/*
 * Runs the bowl's show in two steps: Action starts the shake, and a delayed call after `time`
 * seconds hides the shaking bowl, shows the opening one and plays it.
 */
#include "ResultBauCua.h"

void ResultBauCua::show(Animator* animator, bool shown)
{
    // An animator's object is the item it sits in.
    if (QQuickItem* object = animator ? animator->parentItem() : nullptr)
        object->setVisible(shown);
}

void ResultBauCua::Action()
{
    if (bat)
        bat->setVisible(true);
    if (shakeBat)
        shakeBat->Play(QStringLiteral("AniShakeBauCua"));
    invoke(QStringLiteral("ResultBauCuaOpen"), Seconds(time), [this] {
        show(shakeBat, false);
        show(openBat, true);
        if (openBat)
            openBat->Play(QStringLiteral("AniOpenBauCua"));
    });
}
