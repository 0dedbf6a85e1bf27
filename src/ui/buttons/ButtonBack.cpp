/*
 * Logs its own enabling and the presses of its parent button; under a parent that is no Button
 * only the enabling is logged.
 */
#include "ButtonBack.h"

#include "UIManager.h"
#include "widgets/Button.h"

void ButtonBack::activated()
{
    QQuickItem* object = parentItem();
    qCCritical(lcUi).noquote() << "ButtonBack enabled on" << (object ? object->objectName() : objectName());
    if (auto* button = qobject_cast<Button*>(object))
        whileAlive(button->clicked, [] { qCCritical(lcUi) << "=====================================>>> button close press"; });
}
