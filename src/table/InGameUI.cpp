/*
 * Finds a panel's buttons by object name and shows, hides or lists them; the state lives in the
 * items themselves, with no copy kept here.
 */
#include "InGameUI.h"

#include "UILogView.h"

QQuickItem* InGameUI::button(const QString& name) const
{
    for (QQuickItem* item : buttonsInGame)
        if (item && item->objectName() == name)
            return item;
    return nullptr;
}

bool InGameUI::SetButtonActive(const QString& btnName, bool active)
{
    QQuickItem* item = button(btnName);
    if (!item) {
        UILogView::Log(QStringLiteral("SetButtonActive: ") + btnName + QStringLiteral(" is not existed"));
        return false;
    }
    item->setVisible(active);
    return true;
}

void InGameUI::SetAllButtons(bool active, const QStringList& excludes)
{
    for (QQuickItem* item : std::as_const(buttonsInGame))
        if (item)
            item->setVisible(excludes.contains(item->objectName()) != active);
}

// Pairs names and flags by position up to the shorter list's end; an unknown name is logged and
// the rest still switch.
void InGameUI::SetButtonsActive(const QStringList& btnNames, const QList<bool>& active)
{
    for (qsizetype i = 0; i < btnNames.size() && i < active.size(); ++i)
        SetButtonActive(btnNames[i], active[i]);
}

QStringList InGameUI::GetCurrentBtnState() const
{
    QStringList shown;
    // An item under a hidden parent reports itself not visible, so it is left out too.
    for (QQuickItem* item : buttonsInGame)
        if (item && item->isVisible())
            shown.append(item->objectName());
    return shown;
}
