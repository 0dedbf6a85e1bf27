#pragma once
#include "Clock.h"
#include "Component.h"
#include "SocialRecords.h"
#include "widgets/Label.h"

#include <QPointer>

/// A chat line in a speech bubble over a seat: the bubble shows the line and
/// hides again after `delayTime` seconds of real time, its text emptied. A
/// new line replaces the shown one and starts the wait afresh.
class PlayerChatView : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The bubble that shows and hides; the component itself stays where it is.
    Q_PROPERTY(QQuickItem* bubble MEMBER bubble REQUIRED)
    Q_PROPERTY(Label* message MEMBER message REQUIRED)
    /// Seconds a line stays shown.
    Q_PROPERTY(double delayTime MEMBER delayTime)

public:
    using Component::Component;

    /// Shows the line; false when there is none or it has no text.
    bool FillData(const RootChatData* data);

    QPointer<QQuickItem> bubble;
    QPointer<Label> message;
    double delayTime = 0;

protected:
    void created() override;
    /// A line's showing ends with the bubble's.
    void deactivated() override;

private:
    Routine hideAfter(Seconds delay);
    RoutineHandle m_hiding;
};
