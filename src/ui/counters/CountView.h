#pragma once
#include "Component.h"
#include "NumberAddEffect.h"

/// A round badge with a count, such as unread mail: hidden at zero, and
/// otherwise shown, with the count written a tenth of a second later.
class CountView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* circle MEMBER circle NOTIFY settingsChanged)
    Q_PROPERTY(NumberAddEffect* countNumb MEMBER countNumb NOTIFY settingsChanged)

public:
    using Component::Component;

    static constexpr Seconds writeDelay{0.1};

    Q_INVOKABLE void FillData(qint64 obj);

    QPointer<QQuickItem> circle;
    QPointer<NumberAddEffect> countNumb;

signals:
    void settingsChanged();
};
