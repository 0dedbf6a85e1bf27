#pragma once
#include "Component.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"

#include <QPointer>
#include <QQmlListProperty>

/// One side of the agency's trade, buying or selling: the agency's name, the
/// fee, the amounts and the steps of the trade.
class infoTabAgent : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(InfoTabAgent)
    Q_PROPERTY(Label* nameAgent MEMBER nameAgent REQUIRED)
    Q_PROPERTY(Label* serveiceCharge MEMBER serveiceCharge REQUIRED)
    Q_PROPERTY(InputField* numberWin MEMBER numberWin)
    Q_PROPERTY(Label* numberVND MEMBER numberVND)
    Q_PROPERTY(Label* totalPayment MEMBER totalPayment)
    Q_PROPERTY(Label* showInforAgent MEMBER showInforAgent)
    Q_PROPERTY(QQmlListProperty<QQuickItem> tabs READ tabList)

public:
    using Component::Component;

    QQmlListProperty<QQuickItem> tabList() { return {this, &tabs}; }

    QPointer<Label> nameAgent, serveiceCharge, numberVND, totalPayment, showInforAgent;
    /// The Kwat typed.
    QPointer<InputField> numberWin;
    QList<QQuickItem*> tabs;
};
