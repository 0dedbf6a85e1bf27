#pragma once
#include "Component.h"
#include "UIPopupTabs.h"

#include <QPointer>

/// The tab control of the top-up popup: outside review mode the tab at
/// position 1 (the store) is hidden and the first tab is current; in review
/// mode the control leaves the tabs as the scene has them. Each page under
/// `managerTabs` shows while its tab is on.
class PopupTopupControl : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIPopupTabs* uiTabs MEMBER uiTabs REQUIRED)
    Q_PROPERTY(QQuickItem* managerTabs MEMBER managerTabs REQUIRED)

public:
    using Component::Component;

    /// The first control made; later ones leave it.
    static inline QPointer<PopupTopupControl> Instance;

    void TurnOnByUnderByBram();
    /// Review mode's single store tab.
    void TurnOffByUnderByBram();

    QPointer<UIPopupTabs> uiTabs;
    QPointer<QQuickItem> managerTabs;

protected:
    void created() override;
    void started() override { TurnOnByUnderByBram(); }

private:
    QList<Toggle*> tabs() const;
    void hidePages();
    /// Shows the page of each tab that is on, hides the others.
    void followTabs();
};
