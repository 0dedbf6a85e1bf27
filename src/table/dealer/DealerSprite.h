#pragma once
#include "Component.h"

#include <QList>
#include <QQmlListProperty>

/// The dealer's picture at the head of the felt: one of several, drawn at
/// random when the table opens.
class DealerSprite : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> listSprite READ spriteList)

public:
    using Component::Component;

    /// Shows picture `index` alone; an index without a picture changes nothing.
    Q_INVOKABLE void setDealerIndex(int index);

    QList<QQuickItem*> _listSprite;

protected:
    void started() override;

private:
    QQmlListProperty<QQuickItem> spriteList() { return {this, &_listSprite}; }
};
