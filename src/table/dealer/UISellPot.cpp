/*
 * Shows, hides and listens to one toggle per pot. Setting a toggle from code and a tap by the
 * player are kept apart, so that only the tap reaches the scene as changedByPlayer.
 */
#include "UISellPot.h"

#include "UIToggle.h"
#include "widgets/Toggle.h"

void UISellPot::show(UIToggle* toggle, bool isBuy)
{
    if (!toggle)
        return;
    // Quietly: showing a toggle sells or buys nothing until the player taps it.
    if (toggle->toggle) {
        toggle->toggle->setIsOnWithoutNotify(isBuy);
        // The quiet switch sends no change signal, so the toggle's effect is brought up to date by
        // hand.
        toggle->ChangeEffect();
    }
    if (QQuickItem* holder = toggle->parentItem())
        holder->setVisible(true);
}

void UISellPot::started()
{
    for (qsizetype i = 0; i < toggles.size(); ++i) {
        Toggle* toggle = toggles[i] ? toggles[i]->toggle.data() : nullptr;
        if (!toggle)
            continue;
        // Toggle 0 reports pot 1. Show also takes pots from 1, while Hide takes the index from 0.
        const int pot = static_cast<int>(i + 1);
        whileAlive(toggle->valueChanged, [this, pot](bool, bool byPlayer) {
            if (byPlayer)
                emit changedByPlayer(pot);
        });
    }
}

void UISellPot::Show(bool isBuy, const QList<qint32>& pots)
{
    for (qsizetype i = 0; i < toggles.size(); ++i)
        if (pots.contains(static_cast<qint32>(i + 1)))
            show(toggles[i], isBuy);
}

void UISellPot::ShowAll(bool isBuy)
{
    for (UIToggle* toggle : std::as_const(toggles))
        show(toggle, isBuy);
}

void UISellPot::HideAll()
{
    for (qsizetype i = 0; i < toggles.size(); ++i)
        Hide(static_cast<int>(i));
}

void UISellPot::Hide(int i)
{
    // An index out of range or an empty entry is ignored.
    if (i < 0 || i >= toggles.size() || !toggles[i])
        return;
    if (QQuickItem* holder = toggles[i]->parentItem())
        holder->setVisible(false);
}
