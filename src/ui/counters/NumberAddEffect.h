#pragma once
#include "Component.h"
#include "widgets/Label.h"

#include <QPointer>

class CounterEffect;

/// The money label of the client. Given a new amount it counts up to it at
/// the fixed step, sized so that any rise takes about two seconds, and shows
/// a fall at once. It writes the amount in full, or short with K or M, with
/// an optional unit after it. It sits in its label and counts only while the
/// label is shown; shown again, it goes on from where it was.
///
/// In text mode (setText, or while a counter owns the label) it leaves the
/// label alone. With `isCounterEffect` it hands each amount to its counter.
class NumberAddEffect : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FormatType type MEMBER type NOTIFY settingsChanged)
    Q_PROPERTY(Label* number MEMBER number NOTIFY settingsChanged)
    Q_PROPERTY(bool isText MEMBER isText NOTIFY settingsChanged)
    Q_PROPERTY(bool isCounterEffect MEMBER isCounterEffect NOTIFY settingsChanged)
    Q_PROPERTY(QString subname MEMBER subname NOTIFY settingsChanged)
    Q_PROPERTY(CounterEffect* counterEffect MEMBER counterEffect NOTIFY settingsChanged)
    Q_PROPERTY(qint64 current READ getValue NOTIFY settingsChanged)

public:
    enum class FormatType { ToM = 0, ToK = 1, ToFull = 2 };
    Q_ENUM(FormatType)

    using Component::Component;

    /// Counts towards `data` (plus the chip change, except at the end of a
    /// match), `speed` times as fast as usual; `instant` shows it at once, as
    /// does a label that still shows 0. `isCurrentUser` changes nothing.
    Q_INVOKABLE void FillData(qint64 data, const QString& str, double speed, bool instant, bool isCurrentUser,
                              bool isEndMatch);
    /// Shows `value` as it is and stops counting until the next amount.
    Q_INVOKABLE void setText(const QString& value);
    Q_INVOKABLE void setChipChange(qint64 data) { chipChange = data; }
    qint64 getValue() const { return current; }

    /// The text of an amount in this label's format and unit.
    QString format(qint64 amount) const;

    FormatType type = FormatType::ToM;
    QPointer<Label> number;
    bool isText = false;
    bool isCounterEffect = false;
    QString subname;
    qint64 current = 0;
    qint64 next = 0;
    qint64 step = 0;
    qint64 chipChange = 0;
    QPointer<CounterEffect> counterEffect;

signals:
    void settingsChanged();

protected:
    void created() override;
    void started() override;
    void fixedStep() override;

private:
    // The last text made for the label, and what it was made from.
    QString shownText;
    qint64 shownAmount = 0;
    QString shownUnit;
    FormatType shownType = FormatType::ToM;
};
