#pragma once
#include "Component.h"
#include "widgets/Picture.h"

#include <QPointer>
#include <QUrl>
#include <QVector3D>

/// A picture that pops in, stays, fades away and then removes its object.
class SpecialEffect : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Picture* image MEMBER image REQUIRED)
    Q_PROPERTY(int duration MEMBER duration)

public:
    using Component::Component;

    static constexpr Seconds popIn{0.5};
    static constexpr Seconds fadeOut{1.0};

    /// Shows `sprite` turned by `rotation` (Euler angles in degrees; a flat
    /// picture turns about the axis out of the screen only), scales it to 1
    /// and fades it in over half a second; `duration` seconds after that it
    /// fades out over a second and the effect's object goes. Without a sprite
    /// the picture hides and the object goes at the same moment. `content` is
    /// not shown.
    Q_INVOKABLE void SetData(const QUrl& sprite, const QString& content, QVector3D rotation);
    /// Replaces only the alpha of the picture's colour, unless `skipSprite`.
    void SetAlpha(float alpha, bool skipSprite);

    QPointer<Picture> image;
    int duration = 2;
};
