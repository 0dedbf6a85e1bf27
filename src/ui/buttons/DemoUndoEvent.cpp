/*
 * Clicks the undo stack's top directly, without BackKey's message popup check.
 */
#include "DemoUndoEvent.h"

#include "UndoEventManagement.h"

void DemoUndoEvent::demoUndo() { UndoEventManagement::getInstance().executeUndoEvent(); }
