#pragma once
#include "Component.h"

#include <QQmlComponent>

/// Rows of card amounts made from a template at its own place, each with its
/// amount in VND and in Xu. The top-up's scene makes none (`numberToCreate` 0).
class PopulateMenhGiaTheCao : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER rowTemplate)
    Q_PROPERTY(int numberToCreate MEMBER numberToCreate)

public:
    using Component::Component;

    QQmlComponent* rowTemplate = nullptr;
    int numberToCreate = 0;

protected:
    void started() override;
};
