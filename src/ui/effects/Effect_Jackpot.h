#pragma once
#include "Component.h"
#include "widgets/Label.h"

#include <QPointer>
#include <QQmlListProperty>

/// The big-win and jackpot panel: one of its looks (0 the jackpot, 1 a big
/// win) over the amount won. It goes at a tap or after a while.
class Effect_Jackpot : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> effectWin READ effectList)
    Q_PROPERTY(Label* moneyWin MEMBER moneyWin)

public:
    using Component::Component;

    static constexpr Seconds shownFor{4};

    /// Shows look `index` over `money`, grouped with dots.
    Q_INVOKABLE void ActionEffect(int index, qint64 money);
    /// Shows the jackpot look.
    Q_INVOKABLE void Active();
    Q_INVOKABLE void Hide();

    QList<QQuickItem*> effectWin;
    QPointer<Label> moneyWin;

protected:
    void created() override { hideLooks(); }

private:
    void showLook(int index);
    void hideLooks();
    QQmlListProperty<QQuickItem> effectList() { return {this, &effectWin}; }
};
