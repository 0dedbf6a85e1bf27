#pragma once
#include "Component.h"
#include "DailyCalendar.h"
#include "widgets/Label.h"

#include <QPointer>

/// A day of the login calendar: "Ngày N", the day's reward and a tick when the player logged in.
class DailyItemView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* dayLabel MEMBER dayLabel REQUIRED)
    Q_PROPERTY(Label* rewardLabel MEMBER rewardLabel REQUIRED)
    Q_PROPERTY(QQuickItem* checkImage MEMBER checkImage REQUIRED)

public:
    using Component::Component;

    bool FillData(const DailyData& daily);

    QPointer<Label> dayLabel;
    QPointer<Label> rewardLabel;
    QPointer<QQuickItem> checkImage;
    DailyData achie;
};
