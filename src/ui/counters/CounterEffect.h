#pragma once
#include "Component.h"
#include "widgets/Label.h"

#include <QQmlListProperty>
#include <vector>

/// Drives number labels towards target amounts: the jackpot boards, win
/// amounts, the lucky-wheel number, counters in list rows. A label takes its
/// target, in the grouped form, at the first tick, `speedCounter` seconds after
/// a run starts, and keeps it while the run lasts. Without `isRun` it writes
/// the target at once, as plain digits.
///
/// A `single` counter remembers its first label's amount when it starts and
/// when it is disabled, and runs again each time it is enabled when
/// `isRunEnable` says so. With `isDisReset` a disabled counter drops its target.
class CounterEffect : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TypeRun typerun MEMBER typerun NOTIFY settingsChanged)
    Q_PROPERTY(bool isRunEnable MEMBER isRunEnable NOTIFY settingsChanged)
    Q_PROPERTY(bool isDisReset MEMBER isDisReset NOTIFY settingsChanged)
    Q_PROPERTY(bool isRun MEMBER isRun NOTIFY settingsChanged)
    Q_PROPERTY(QQmlListProperty<Label> txtNumber READ txtNumberList NOTIFY settingsChanged)
    Q_PROPERTY(double speedCounter MEMBER speedCounter NOTIFY settingsChanged)
    // Scenes write amounts as plain numbers; QML declarations take no 64-bit integers.
    Q_PROPERTY(double valueNext READ nextAmount WRITE setNextAmount NOTIFY settingsChanged)
    Q_PROPERTY(double valueData READ dataAmount WRITE setDataAmount NOTIFY settingsChanged)

public:
    enum class TypeRun { Multi = 0, single = 1 };
    Q_ENUM(TypeRun)

    using Component::Component;

    /// The first label towards `valueNext`.
    Q_INVOKABLE void Run();
    Q_INVOKABLE void RunIndex() { Run(); }
    /// Label i towards moneyNext[i], for every i.
    void Run(const QList<qint64>& moneyNext);
    /// Label `index` towards `moneyNext`, while the counter is shown.
    void ItemCounter(qint64 index, qint64 moneyNext);

    /// What a label shows, read as an amount: dots dropped; 0 when it is not a number.
    static qint64 amountOf(const Label* label);

    double nextAmount() const { return double(valueNext); }
    void setNextAmount(double value)
    {
        valueNext = qint64(value);
        emit settingsChanged();
    }
    double dataAmount() const { return double(valueData); }
    void setDataAmount(double value)
    {
        valueData = qint64(value);
        emit settingsChanged();
    }

    QQmlListProperty<Label> txtNumberList() { return {this, &txtNumber}; }

    TypeRun typerun = TypeRun::Multi;
    bool isRunEnable = false;
    bool isDisReset = true;
    bool isRun = true;
    QList<Label*> txtNumber;
    double speedCounter = 0;
    qint64 valueNext = 0;
    qint64 valueData = 0;

signals:
    void settingsChanged();

protected:
    void activated() override;
    void started() override;
    void deactivated() override;

private:
    Label* label(qint64 index) const;
    Routine tick(QPointer<Label> target, qint64 moneyNext);
    void stopTicks();
    std::vector<RoutineHandle> m_ticks;
};
