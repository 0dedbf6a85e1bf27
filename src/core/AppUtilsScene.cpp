/*
 * Makes copies of QML templates under a parent item, deletes or shows whole lists of items, and
 * locks buttons for a while. Both copy functions go through instantiateUnder, which finds the
 * engine from the parent, and they differ only in where the copy is placed. The routines suspend
 * between frames, so they watch the objects they were given through QPointer instead of relying on
 * them to outlive the wait.
 */
#include "AppUtils.h"

#include "Engine.h"
#include "Picture.h"
#include "Selectable.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQuickItem>

Q_DECLARE_LOGGING_CATEGORY(lcAppUtils)

namespace {
QQuickItem* instantiateUnder(QQmlComponent& objPlayer, QQuickItem* folderParent)
{
    Engine* engine = Engine::of(folderParent);
    if (!engine) {
        qCWarning(lcAppUtils) << "cannot copy a template under an item outside the engine";
        return nullptr;
    }
    return engine->instantiate(objPlayer, folderParent);
}
}  // namespace

QQuickItem* AppUtils::CreateGameOjbect(QQmlComponent& objPlayer, QQuickItem* folderParent, const ItemAction& action)
{
    QQuickItem* copy = instantiateUnder(objPlayer, folderParent);
    if (!copy)
        return nullptr;
    // The template's own position is where it stands in the scene; keep it there.
    copy->setPosition(folderParent->mapFromScene(copy->position()));
    copy->setScale(1);
    copy->setZ(0);
    // Runs last, so the caller's action can override the position, scale and depth set above.
    if (action)
        action(copy);
    return copy;
}

QQuickItem* AppUtils::CreateGameOjbectUI(QQmlComponent& objPlayer, QQuickItem* folderParent, const ItemAction& action)
{
    QQuickItem* copy = instantiateUnder(objPlayer, folderParent);
    if (!copy)
        return nullptr;
    copy->setPosition({0, 0});
    copy->setScale(1);
    copy->setZ(0);
    if (action)
        action(copy);
    return copy;
}

Routine AppUtils::ICreateGameObjectMutil(QQmlComponent* objPlayer, QQuickItem* folderParent, int n,
                                         ItemAction endCreate, Action actionEndLoop)
{
    const QPointer<QQmlComponent> source(objPlayer);
    const QPointer<QQuickItem> parent(folderParent);
    for (int i = 0; i < n; ++i) {
        // Checked again before each copy, since either object may go during a frame's wait. Ending
        // here also skips actionEndLoop.
        if (!source || !parent)
            co_return;
        QQuickItem* copy = CreateGameOjbect(*source, parent);
        if (copy && endCreate)
            endCreate(copy);
        // The wait follows the last copy too: with n = 3, actionEndLoop runs a frame after the
        // third copy. With n of 0 or less it runs at once.
        co_await nextFrame();
    }
    if (actionEndLoop)
        actionEndLoop();
}

void AppUtils::DeleteGameObjectMutil(const QList<QQuickItem*>& listObj, const Action& actionEndLoop)
{
    for (QQuickItem* item : listObj) {
        if (!item)
            continue;
        // An item that no engine owns is left to Qt's deleteLater, which acts once control is back
        // in the event loop, so such an item still exists when actionEndLoop runs.
        if (Engine* engine = Engine::of(item))
            engine->destroy(item);
        else
            item->deleteLater();
    }
    if (actionEndLoop)
        actionEndLoop();
}

void AppUtils::ShowGameObjectFollowIndex(const QList<QQuickItem*>& list, qsizetype index)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i])
            list[i]->setVisible(i == index);
}

void AppUtils::ChangeStatusButton(Selectable* button, const QColor& color, bool isclock)
{
    if (!button)
        return;
    // Not interactable rather than disabled: a locked button still takes the
    // tap, so it never falls through to what lies beneath.
    button->setInteractable(!isclock);
    if (Picture* image = button->picture())
        image->setColor(color);
}

Routine AppUtils::DisableButtonFollowTime(Selectable* objBT, QColor colorDisable, Seconds time, Action CallbackFinish)
{
    // If the button is destroyed during the wait, this reads as null, ChangeStatusButton returns
    // early and CallbackFinish still runs.
    const QPointer<Selectable> button(objBT);
    ChangeStatusButton(button, colorDisable, true);
    co_await wait(time);
    // White whatever the tint was before: the cool-down ends in the button's plain look.
    ChangeStatusButton(button, Qt::white, false);
    if (CallbackFinish)
        CallbackFinish();
}

Routine AppUtils::ActiveStartCount(Seconds time, Action action)
{
    co_await wait(time);
    if (action)
        action();
}
