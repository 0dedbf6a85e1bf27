/*
 * Makes popups from registry entries, tracks them on a stack and runs their display sequence.
 * GetPopupByName() looks on the stack before making one, and Display() starts DoDisplay() as a
 * routine. The stack holds weak pointers, so entries can turn null and are checked before use.
 */
#include "PopupManager.h"

#include "Engine.h"
#include "UIManager.h"
#include "widgets/Canvas.h"

namespace Popups {

namespace {
/// The item itself or the first of its kind inside it.
template <typename T>
T* findIn(QQuickItem* item)
{
    if (auto* self = qobject_cast<T*>(item))
        return self;
    return item ? item->findChild<T*>() : nullptr;
}
}  // namespace

BasePopup* PopupManager::onStack(Enums::Popup name) const
{
    for (auto it = m_popupStack.rbegin(); it != m_popupStack.rend(); ++it)
        if (*it && (*it)->Name == name)
            return *it;
    return nullptr;
}

BasePopup* PopupManager::GetPopupByName(Enums::Popup name)
{
    if (BasePopup* popup = onStack(name))
        return popup;
    return make(name);
}

BasePopup* PopupManager::make(Enums::Popup name)
{
    const auto entry = std::find_if(m_popupObjList.begin(), m_popupObjList.end(),
                                    [name](const PopupObject* object) { return object && object->Name == name; });
    QQmlComponent* popupTemplate = entry != m_popupObjList.end() && *entry ? (*entry)->templateToMake() : nullptr;
    if (!popupTemplate) {
        qCWarning(lcUi) << "no popup in the registry for" << name;
        return nullptr;
    }
    // The popup may sit below the template's root, so `object` and `popup` can be different items.
    QQuickItem* object = engine().instantiate(*popupTemplate, this);
    BasePopup* popup = findIn<BasePopup>(object);
    if (!popup) {
        qCWarning(lcUi) << "the template of" << name << "holds no popup";
        if (object)
            engine().destroy(object);
        return nullptr;
    }
    // Stays hidden until DoDisplay() has finished loading it.
    object->setVisible(false);
    if (Canvas* canvas = findIn<Canvas>(object))
        canvas->setSortingOrder((*entry)->SortingOrder);
    // Pushed when made, not when shown, so a second request before Display() finds this popup.
    m_popupStack.emplace_back(popup);
    return popup;
}

void PopupManager::Display(BasePopup* popup)
{
    if (popup)
        start(DoDisplay(popup));
}

Routine PopupManager::DoDisplay(QPointer<BasePopup> popup)
{
    if (!popup)
        co_return;
    co_await popup->LoadAsync();
    // The popup can be destroyed during the wait above; the QPointer then reads null.
    if (!popup)
        co_return;
    // The popup's whole object comes up: the template root it was made from.
    for (QQuickItem* item = popup; item && item != this; item = item->parentItem())
        item->setVisible(true);
    // A popup taken off by Close() goes back on when displayed again; one still listed keeps its
    // position.
    if (!onStack(popup->Name))
        m_popupStack.emplace_back(popup);
    popup->BindLoadedModels();
}

Routine PopupManager::Close()
{
    // Dead entries go first, so that the pop removes a live popup and back() is valid.
    std::erase_if(m_popupStack, [](const auto& popup) { return !popup; });
    if (m_popupStack.empty())
        co_return;
    m_popupStack.pop_back();
    // With A below B, closing B loads and binds A again.
    if (!m_popupStack.empty())
        co_await DoDisplay(m_popupStack.back());
}

Routine PopupManager::Loading()
{
    if (BasePopup* popup = GetPopupByName(Enums::Popup::Notification_Event))
        co_await DoDisplay(popup);
}

}  // namespace Popups
