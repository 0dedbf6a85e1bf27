#pragma once
#include "Component.h"
#include "widgets/Picture.h"

#include <QPointer>

/// One banner of the carousel: its picture over its placeholder, and its
/// touches. A touch going down restarts the carousel's wait, one going up
/// after a long enough swipe moves a banner, and a tap that was no swipe
/// opens the banner's page.
class ColliderIndexBanner : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int numberBanner MEMBER numberBanner)
    Q_PROPERTY(Picture* picture MEMBER picture REQUIRED)
    Q_PROPERTY(QQuickItem* placeholder MEMBER placeholder REQUIRED)

public:
    using Component::Component;

    Q_INVOKABLE void pointerDown(double x);
    Q_INVOKABLE void pointerUp(double x);
    Q_INVOKABLE void click();
    /// Shows the picture kept at `path` in place of the placeholder.
    void showPicture(const QString& path);

    int numberBanner = 0;
    QPointer<Picture> picture;
    QPointer<QQuickItem> placeholder;

protected:
    void created() override;

private:
    double m_pointTouch = 0;
    bool m_swiped = false;
};
