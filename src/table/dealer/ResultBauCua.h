#pragma once
#include "Animator.h"
#include "Component.h"

#include <QPointer>

/// The Bầu Cua bowl's show: it shakes a while, then the opening bowl takes its place and lifts.
class ResultBauCua : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Animator* shakeBat MEMBER shakeBat)
    Q_PROPERTY(Animator* openBat MEMBER openBat)
    Q_PROPERTY(QQuickItem* bat MEMBER bat)
    /// Seconds of shaking before the bowl opens.
    Q_PROPERTY(double time MEMBER time)

public:
    using Component::Component;

    Q_INVOKABLE void Action();

    QPointer<Animator> shakeBat, openBat;
    QPointer<QQuickItem> bat;
    double time = 0;

private:
    static void show(Animator* animator, bool shown);
};
