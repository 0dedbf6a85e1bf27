#pragma once
#include "Component.h"

#include <QPointer>

/// A backdrop that glows up each time its object is shown: it fades in at
/// `speedBackGroundLucky` opacity a second, holds for
/// `timeShowBackGroundLucky` seconds, fades out again, and then hides or
/// destroys the object it sits in.
class EffectPopup : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(typeEnd typeend MEMBER typeend NOTIFY settingsChanged)
    Q_PROPERTY(QQuickItem* backGroundLucky MEMBER backGroundLucky NOTIFY settingsChanged)
    Q_PROPERTY(double speedBackGroundLucky MEMBER speedBackGroundLucky NOTIFY settingsChanged)
    Q_PROPERTY(double timeShowBackGroundLucky MEMBER timeShowBackGroundLucky NOTIFY settingsChanged)

public:
    enum class typeEnd { HIDE = 0, DES = 1 };
    Q_ENUM(typeEnd)

    using Component::Component;

    typeEnd typeend = typeEnd::HIDE;
    QPointer<QQuickItem> backGroundLucky;
    double speedBackGroundLucky = 0;
    double timeShowBackGroundLucky = 0;

signals:
    void settingsChanged();

protected:
    void activated() override { start(play()); }

private:
    Routine play();
    Routine fadeTo(double alpha);
};
