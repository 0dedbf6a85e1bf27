#pragma once
#include "Component.h"
#include "DiceScatter.h"

#include <QQmlListProperty>
#include <QVector3D>

/// Throws the dice under a bowl each time it shows: the first three of its images.
class RandomPoAndRotaObj : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> xiNgaus READ diceList)
    Q_PROPERTY(QPointF valueRandom MEMBER valueRandom)
    // QML names start in lower case.
    Q_PROPERTY(QVector3D eulerRandom MEMBER EulerRandom)

public:
    using Component::Component;

    void CreateXiNgauRandom(int n);

    QList<QQuickItem*> xiNgaus;
    QPointF valueRandom;
    QVector3D EulerRandom;

protected:
    void activated() override { CreateXiNgauRandom(3); }

private:
    QQmlListProperty<QQuickItem> diceList() { return {this, &xiNgaus}; }
    DiceScatter m_scatter;
};
