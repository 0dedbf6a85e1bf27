#pragma once
#include "Component.h"

#include <QList>
#include <QQmlListProperty>

class UIToggle;

/// The per-pot toggles with which the dealer sells a pot and the others buy
/// it; toggle i belongs to pot i + 1 and shows or hides with its parent.
class UISellPot : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<UIToggle> toggles READ toggleList)

public:
    using Component::Component;

    /// Shows the toggles of the listed pots (from 1), on when `isBuy`.
    void Show(bool isBuy, const QList<qint32>& pots);
    void ShowAll(bool isBuy);
    void HideAll();
    /// Hides toggle `i`, counted from 0.
    void Hide(int i);

    QList<UIToggle*> toggles;

signals:
    /// The player switched the toggle of pot `pot` (from 1): the scene sells or buys it.
    void changedByPlayer(int pot);

protected:
    void started() override;

private:
    QQmlListProperty<UIToggle> toggleList() { return {this, &toggles}; }
    static void show(UIToggle* toggle, bool isBuy);
};
