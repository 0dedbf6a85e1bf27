#pragma once
#include "Component.h"
#include "UIAnimation.h"
#include "UIToggleGroup.h"

#include <QPointer>
#include <functional>

/// A popup made of a tab strip and a show and hide animation: it opens on a
/// tab, and can show or hide single tabs.
class UIPopupTabs : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIAnimation* anim MEMBER anim NOTIFY partsChanged)
    Q_PROPERTY(UIToggleGroup* uiToggleGroup MEMBER uiToggleGroup NOTIFY partsChanged)

public:
    using Component::Component;

    Q_INVOKABLE void Show(int _tab);
    /// Shows every tab again, then hides; `action` runs once hidden.
    void Hide(const std::function<void()>& action);
    Q_INVOKABLE void Hide() { Hide({}); }
    Q_INVOKABLE void ShowOnly(int _tab);
    Q_INVOKABLE void HideOnly(int _tab);
    Q_INVOKABLE void ShowAll();

    QPointer<UIAnimation> anim;
    QPointer<UIToggleGroup> uiToggleGroup;

signals:
    void partsChanged();
};
