/*
 * Keeps the entries, the selected index and the text on the face as three separate states.
 * Changing entries or index leaves the face alone until refreshShownValue() runs, so callers
 * finish with it.
 */
#include "DropdownList.h"

void DropdownList::clearOptions()
{
    m_options.clear();
    emit optionsChanged();
    setValueWithoutNotify(0);
}

void DropdownList::addOptions(const QStringList& options)
{
    m_options += options;
    emit optionsChanged();
}

// The Qt signal valueChanged still fires; just the `changed` event is left out. The index is not
// checked here.
void DropdownList::setValueWithoutNotify(int index)
{
    if (m_value == index)
        return;
    m_value = index;
    emit valueChanged();
}

void DropdownList::refreshShownValue()
{
    const QString shown = m_value >= 0 && m_value < m_options.size() ? m_options[m_value] : QString();
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownTextChanged();
}

void DropdownList::toggle()
{
    tapped.raise();
    setExpanded(!m_expanded && !m_options.isEmpty());
}

void DropdownList::choose(int index)
{
    if (index < 0 || index >= m_options.size())
        return;
    setExpanded(false);
    setValueWithoutNotify(index);
    refreshShownValue();
    // Raised last, so listeners already read the new value and text.
    changed.raise(index);
}

void DropdownList::setExpanded(bool expanded)
{
    if (m_expanded == expanded)
        return;
    m_expanded = expanded;
    emit expandedChanged();
}

void DropdownList::setOptions(const QStringList& options)
{
    clearOptions();
    addOptions(options);
    refreshShownValue();
}
