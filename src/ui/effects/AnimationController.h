#pragma once
#include "Component.h"

#include <QPointer>

/// An animation controller that the scene describes in QML: triggers name
/// the states of `target` (the object it sits in, unless set), whose States
/// and Transitions animate it. Each time it is enabled it enters
/// `entryState` afresh, so that state's transition plays again from its start.
class AnimationController : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target MEMBER target)
    Q_PROPERTY(QString entryState MEMBER entryState)

public:
    using Component::Component;

    /// Moves the target to the state `name`.
    Q_INVOKABLE void SetTrigger(const QString& name);
    /// The state the target is in.
    QString current() const;

    QPointer<QQuickItem> target;
    QString entryState;

signals:
    void triggered(const QString& name);

protected:
    void created() override;
    void activated() override;
};
