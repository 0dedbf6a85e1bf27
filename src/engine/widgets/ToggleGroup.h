#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class Toggle;

/// Keeps at most one of its toggles on: turning one on turns the others off,
/// with the same kind of notice as the change that caused it. Without
/// `allowSwitchOff` the player cannot turn off the one that is on; code can.
class ToggleGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool allowSwitchOff MEMBER m_allowSwitchOff NOTIFY allowSwitchOffChanged)

public:
    explicit ToggleGroup(QObject* parent = nullptr);

    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void setAllowSwitchOff(bool allow);

    /// The members, in no set order (a scene binds them as it likes).
    QList<Toggle*> toggles() const;
    bool anyOn() const;
    /// The toggle that is on, or null.
    Toggle* current() const;
    /// Turns every member off; `notify` raises their change events as code changes.
    void setAllOff(bool notify = true);

signals:
    void allowSwitchOffChanged();

private:
    friend class Toggle;
    void join(Toggle* toggle);
    void leave(Toggle* toggle);
    void turnedOn(Toggle* toggle, bool notify, bool byPlayer);

    QList<QPointer<Toggle>> m_toggles;
    bool m_allowSwitchOff = false;
};
