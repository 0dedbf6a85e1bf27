#pragma once
#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// One named state of a sprite animation: its frames, shown `frameRate` a
/// second, once or over and over.
class SpriteClip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name NOTIFY changed)
    Q_PROPERTY(QList<QUrl> frames MEMBER frames NOTIFY changed)
    Q_PROPERTY(double frameRate MEMBER frameRate NOTIFY changed)
    Q_PROPERTY(bool loop MEMBER loop NOTIFY changed)

public:
    using QObject::QObject;

    QString name;
    QList<QUrl> frames;
    double frameRate = 12;
    bool loop = true;

signals:
    void changed();
};
