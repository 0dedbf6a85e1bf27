/*
 * Holds a strip's toggles as weak pointers with a current index, and sets their on, visible and
 * interactable states by position. Calls that select, show or lock tabs fetch the toggles through
 * `collected`, which logs an empty strip. Those that take a tab to select, show alone or hide
 * alone then pass `choose`, which stores and announces the index before any toggle changes.
 */
#include "UIToggleGroup.h"

#include "UIToggle.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTabs, "halvex.ui.tabs")

void UIToggleGroup::takeGroup()
{
    if (!toggleGroup && parentItem())
        toggleGroup = parentItem()->findChild<ToggleGroup*>(QString(), Qt::FindDirectChildrenOnly);
}

void UIToggleGroup::started()
{
    takeGroup();
    GetToggles();
}

QList<Toggle*> UIToggleGroup::GetToggles()
{
    takeGroup();
    QList<Toggle*> out;
    for (const QPointer<Toggle>& toggle : std::as_const(toggles))
        if (toggle)
            out.append(toggle);
    // One surviving toggle is enough to keep the earlier collection; the children are read again
    // only when none is left.
    if (!out.isEmpty() || !parentItem())
        return out;
    // A hidden strip cannot tell a hidden tab from a shown one: it takes them all.
    const bool stripShown = parentItem()->isVisible();
    toggles.clear();
    for (QQuickItem* child : parentItem()->childItems())
        if (auto* toggle = qobject_cast<Toggle*>(child); toggle && (toggle->isVisible() || !stripShown)) {
            toggles.append(toggle);
            out.append(toggle);
        }
    emit tabsChanged();
    return out;
}

QList<Toggle*> UIToggleGroup::collected()
{
    QList<Toggle*> all = GetToggles();
    if (all.isEmpty())
        qCCritical(lcTabs).noquote() << notFound;
    return all;
}

bool UIToggleGroup::choose(int index)
{
    // -1 keeps the current tab and fails if there is none. Another negative index, such as -2, is
    // stored and announced, but the false result stops the caller before it touches a toggle.
    if (index == -1)
        return m_currentIndex >= 0;
    m_currentIndex = index;
    emit tabsChanged();
    return index >= 0;
}

void UIToggleGroup::IsOn(int index)
{
    const QList<Toggle*> all = collected();
    if (all.isEmpty() || !choose(index))
        return;
    // Off first, so a group of toggles never sees two on at once.
    for (int i = 0; i < all.size(); ++i)
        if (i != m_currentIndex)
            all[i]->setIsOn(false);
    // An index past the end, such as 5 with three tabs, turns none on, though the loop has already
    // told each one to go off.
    if (m_currentIndex < all.size())
        all[m_currentIndex]->setIsOn(true);
}

void UIToggleGroup::isShowOnly(int index)
{
    const QList<Toggle*> all = collected();
    if (all.isEmpty() || !choose(index))
        return;
    // Index 1 of three shows just the middle tab; an index past the end hides all three.
    for (int i = 0; i < all.size(); ++i)
        all[i]->setVisible(i == m_currentIndex);
}

void UIToggleGroup::isHideOnly(int index)
{
    const QList<Toggle*> all = collected();
    if (all.isEmpty() || !choose(index))
        return;
    for (int i = 0; i < all.size(); ++i)
        all[i]->setVisible(i != m_currentIndex);
}

void UIToggleGroup::isShowAll()
{
    for (Toggle* toggle : collected())
        toggle->setVisible(true);
}

void UIToggleGroup::Enable()
{
    for (Toggle* toggle : collected())
        toggle->setInteractable(true);
}

void UIToggleGroup::Disable()
{
    for (Toggle* toggle : collected())
        toggle->setInteractable(false);
}

void UIToggleGroup::Disable(int except)
{
    const QList<Toggle*> all = collected();
    // An `except` that matches no position, such as -1, locks the whole strip.
    for (int i = 0; i < all.size(); ++i)
        all[i]->setInteractable(i == except);
}

void UIToggleGroup::SetCurrentTab(int _index)
{
    // Reads `toggles` without collecting, so before the first collection this does nothing. It
    // records a tab that is already on and changes no toggle.
    if (_index < 0 || _index >= toggles.size() || !toggles[_index] || !toggles[_index]->isOn())
        return;
    m_currentIndex = _index;
    emit tabsChanged();
}

void UIToggleGroup::UpdateTextContent(const QVariantList& objs)
{
    if (toggles.isEmpty() || objs.size() < toggles.size()) {
        qCCritical(lcTabs) << "toggles == null || && objs != null || objs.Count < toggles.Count";
        return;
    }
    for (int i = 0; i < toggles.size(); ++i) {
        // A destroyed toggle still uses up its entry, so the tabs after it keep their own texts.
        if (!toggles[i])
            continue;
        // Only a UIToggle directly inside the toggle is found, not one nested deeper.
        for (QQuickItem* child : toggles[i]->childItems())
            if (auto* look = qobject_cast<UIToggle*>(child))
                look->UpdateTextContent(objs[i]);
    }
}
