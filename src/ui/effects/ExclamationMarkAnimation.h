#pragma once
#include "Component.h"
#include "widgets/Label.h"

#include <QPointer>
#include <QStringList>

/// A label that cycles through texts ("!", "!!", "!!!"), one every
/// `timeFrameSeconds`, from the first, for as long as it is shown.
class ExclamationMarkAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* txt MEMBER txt NOTIFY settingsChanged)
    Q_PROPERTY(QStringList contentAnis MEMBER contentAnis NOTIFY settingsChanged)
    Q_PROPERTY(double timeFrameSeconds MEMBER timeFrameSeconds NOTIFY settingsChanged)

public:
    using Component::Component;

    Q_INVOKABLE void setLabel(const QString& value);
    /// Stops the cycle; it starts again the next time the label is shown.
    Q_INVOKABLE void StopAnimation() { m_cycle.stop(); }

    QPointer<Label> txt;
    QStringList contentAnis;
    double timeFrameSeconds = 0.1;

signals:
    void settingsChanged();

protected:
    void activated() override;

private:
    Routine cycle();
    RoutineHandle m_cycle;
};
