/*
 * Keeps the undo stack as weak pointers in a vector whose back is the top. Elements add and remove
 * themselves, and executing clicks the top without popping it: the entry goes when its element is
 * disabled.
 */
#include "UndoEventManagement.h"

#include "UndoEventElement.h"

#include <algorithm>

void UndoEventManagement::add(UndoEventElement* element)
{
    if (element)
        m_undoEvents.emplace_back(element);
}

void UndoEventManagement::remove(UndoEventElement* element)
{
    // Searches from the bottom, so of the entries A, B, A the first A goes and the other stays on
    // top.
    const auto it = std::find(m_undoEvents.begin(), m_undoEvents.end(), element);
    if (it != m_undoEvents.end())
        m_undoEvents.erase(it);
}

void UndoEventManagement::executeUndoEvent()
{
    // After this the back entry is known to be live, so it is used without a null test.
    prune();
    if (m_undoEvents.empty())
        return;
    // A click may change the stack; hold the element, not the entry.
    const QPointer<UndoEventElement> top = m_undoEvents.back();
    top->executeEventClick();
}

std::vector<UndoEventElement*> UndoEventManagement::undoEvents() const
{
    std::vector<UndoEventElement*> out;
    for (const auto& element : m_undoEvents)
        if (element)
            out.push_back(element);
    return out;
}

void UndoEventManagement::prune()
{
    std::erase_if(m_undoEvents, [](const auto& element) { return !element; });
}
