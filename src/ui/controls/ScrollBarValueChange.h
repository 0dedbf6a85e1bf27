#pragma once
#include "Component.h"
#include "widgets/Slider.h"

#include <QPointer>

/// Drives a bar from a value in steps: the bar stands at value / `step`. It
/// sits in its bar (a slider from 0 to 1).
class ScrollBarValueChange : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Slider* bar MEMBER bar NOTIFY barChanged)
    Q_PROPERTY(double step MEMBER step NOTIFY barChanged)

public:
    using Component::Component;

    Q_INVOKABLE void HandleValueChange(double value)
    {
        if (!bar)
            bar = qobject_cast<Slider*>(parentItem());
        if (bar && step != 0)
            bar->setValue(value / step);
    }

    QPointer<Slider> bar;
    double step = 7;

signals:
    void barChanged();
};
