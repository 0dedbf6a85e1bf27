/*
 * Supplies the default load step, which finishes after one frame.
 */
#include "BasePopup.h"

#include "UIAnimation.h"

Routine BasePopup::LoadAsync() { co_await nextFrame(); }
