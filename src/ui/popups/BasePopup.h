#pragma once
#include "BaseDisplay.h"
#include "Enums.h"
#include "Routine.h"

#include <QPointer>
#include "UIAnimation.h"

/// A modal popup of the registry: its visible content, the animator of its
/// panel and its identifier. The registry runs LoadAsync() to its end, shows
/// the popup, then calls BindLoadedModels() to fill it from the view model the
/// caller handed over beforehand.
class BasePopup : public BaseDisplay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("BasePopup is the base of popups")
    Q_PROPERTY(QQuickItem* root MEMBER Root)
    Q_PROPERTY(UIAnimation* content MEMBER Content)
    Q_PROPERTY(int name READ nameNumber WRITE setNameNumber)

public:
    using BaseDisplay::BaseDisplay;

    /// The popup's own load step; the base waits one frame.
    virtual Routine LoadAsync();
    /// Fills the popup from its view model and shows it; nothing in the base.
    virtual void BindLoadedModels() {}

    QPointer<QQuickItem> Root;
    QPointer<UIAnimation> Content;
    Enums::Popup Name = Enums::Popup::Notification_Event;

    /// Scenes give the identifier as its number.
    int nameNumber() const { return static_cast<int>(Name); }
    void setNameNumber(int number) { Name = static_cast<Enums::Popup>(number); }
};
