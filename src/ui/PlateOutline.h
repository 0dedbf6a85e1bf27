#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// A plate's outline as SVG path data, made in C++: built in a binding, each of
/// its thirty-odd pieces was a string of the script's heap, and a plate that
/// changes size in play (a word over a seat, a button shown) made them again
/// at every change, for the collector to stop the thread over later.
class PlateOutline : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A `width` by `height` rectangle from the origin with corners of `radius`,
    /// at most half the shorter side, clockwise from the top edge's start.
    Q_INVOKABLE static QString roundedRect(qreal width, qreal height, qreal radius);
};
