#pragma once
#include "Component.h"
#include "PaymentRecords.h"

#include <QPointer>

/// A row of the agency screens that carries its agency: the record and the
/// view that shows it.
class InforItemAgents : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* Infor MEMBER Infor)

public:
    using Component::Component;

    InfoAgent infoAgent;
    QPointer<QQuickItem> Infor;
};
