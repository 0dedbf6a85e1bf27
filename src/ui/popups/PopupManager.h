#pragma once
#include "BasePopup.h"
#include "PopupObject.h"
#include "SingletonComponent.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <vector>

namespace Popups {

/// The registry and stack of the main scene's popups. A popup is made from its
/// template the first time it is asked for, kept for the life of the scene and
/// given again on every later request: one per identifier.
///
/// Every caller does the same three things: GetPopupByName(), hand the popup
/// its view model (its own Setup), Display().
class PopupManager : public SingletonComponent, public SingletonInstance<PopupManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<PopupObject> popups READ popups)

public:
    using SingletonComponent::SingletonComponent;

    QQmlListProperty<PopupObject> popups() { return {this, &m_popupObjList}; }

    /// The popup of `name`, made now if it does not exist yet; null (logged)
    /// when the registry has no entry for it or its template fails.
    BasePopup* GetPopupByName(Enums::Popup name);
    /// Loads, shows and binds `popup` over the next frames; returns at once.
    void Display(BasePopup* popup);
    /// The display sequence itself, for callers that run it on the registry.
    Routine DoDisplay(QPointer<BasePopup> popup);
    /// Takes the top popup off the stack and displays the one below it.
    Routine Close();
    /// Displays the event notice popup.
    Routine Loading();

    /// Every popup made or displayed so far, the newest last.
    const std::vector<QPointer<BasePopup>>& stack() const { return m_popupStack; }
    /// Runs a display sequence on the registry's object.
    RoutineHandle run(Routine routine) { return start(std::move(routine)); }

private:
    BasePopup* onStack(Enums::Popup name) const;
    BasePopup* make(Enums::Popup name);

    QList<PopupObject*> m_popupObjList;
    std::vector<QPointer<BasePopup>> m_popupStack;
};

}  // namespace Popups
