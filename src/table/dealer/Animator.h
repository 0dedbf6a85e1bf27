#pragma once
#include "Component.h"

#include <QString>
#include <QVariantMap>

/// A scene's animation switchboard: named boolean parameters and named states
/// that the scene's own animations follow. Code sets a parameter or plays a
/// state; what moves, and how, is the scene's.
class Animator : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap parameters READ parameters NOTIFY parametersChanged)
    Q_PROPERTY(QString state READ state NOTIFY played)
    Q_PROPERTY(double speed MEMBER speed NOTIFY speedChanged)

public:
    using Component::Component;

    Q_INVOKABLE void SetBool(const QString& name, bool value);
    Q_INVOKABLE bool GetBool(const QString& name) const;
    /// Plays a state from its start, also the one playing now.
    Q_INVOKABLE void Play(const QString& stateName);

    QVariantMap parameters() const { return m_parameters; }
    QString state() const { return m_state; }
    /// How many times a state's set pace the scene plays it.
    double speed = 1;

signals:
    void parametersChanged();
    void played(const QString& state);
    void speedChanged();

private:
    QVariantMap m_parameters;
    QString m_state;
};
