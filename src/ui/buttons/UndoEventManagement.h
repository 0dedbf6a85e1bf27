#pragma once
#include "Singleton.h"

#include <QPointer>
#include <vector>

class UndoEventElement;

/// The undo stack of the back key: the enabled back elements in the order they
/// were enabled, the last on top. An element may stand on it more than once.
class UndoEventManagement : public Singleton<UndoEventManagement> {
public:
    void add(UndoEventElement* element);
    /// Removes the first occurrence, when there is one.
    void remove(UndoEventElement* element);
    /// Clicks the top element. Entries whose element is gone are dropped first:
    /// they could never leave the stack otherwise.
    void executeUndoEvent();

    std::vector<UndoEventElement*> undoEvents() const;

private:
    void prune();
    std::vector<QPointer<UndoEventElement>> m_undoEvents;
};
