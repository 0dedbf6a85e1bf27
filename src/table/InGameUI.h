#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

struct RoomInfo;

/// A card table's panel of action buttons, each reached by its object's
/// name; the table's controllers switch them in groups and never hold one.
/// Each mode of the table has its own: CardGameUI and CasinoGameUI.
class InGameUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("InGameUI is the base of the tables' panels")
    Q_PROPERTY(QQmlListProperty<QQuickItem> buttonsInGame READ buttonList)

public:
    using QObject::QObject;

    /// With `active` every button shows but the named ones; without, only the named ones show.
    void SetAllButtons(bool active, const QStringList& excludes);
    /// False, with a line in the log, for a name the panel lacks.
    bool SetButtonActive(const QString& btnName, bool active);
    void SetButtonsActive(const QStringList& btnNames, const QList<bool>& active);
    /// The names of the buttons shown, in the panel's order.
    QStringList GetCurrentBtnState() const;
    QQuickItem* button(const QString& name) const;
    const QList<QQuickItem*>& buttons() const { return buttonsInGame; }
    /// Shows what the panel holds of the room.
    virtual void UpdateRoom(const RoomInfo& roomData) = 0;

    QList<QQuickItem*> buttonsInGame;

private:
    QQmlListProperty<QQuickItem> buttonList() { return {this, &buttonsInGame}; }
};
