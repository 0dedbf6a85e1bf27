#pragma once
#include "Component.h"
#include "DiceScatter.h"

#include <QQmlListProperty>
#include <QVector3D>

/// The bowl's layout and the faces under it for the game on the table: the
/// coins of Xóc Đĩa or the dice of Bầu Cua, thrown each time the faces show,
/// and the bowl's place and size that each game keeps for itself.
class ControlUIXocDiaAndBauCua : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The table layouts; the first one shown tells the game: the first Xóc Đĩa, any other Bầu Cua.
    Q_PROPERTY(QQmlListProperty<QQuickItem> targetBanChoi READ tableList)
    Q_PROPERTY(QQmlListProperty<QQuickItem> xiNgaus READ diceList)
    Q_PROPERTY(QQuickItem* batDia MEMBER batDia)
    Q_PROPERTY(QPointF valueRandom MEMBER valueRandom)
    // QML names start in lower case.
    Q_PROPERTY(QVector3D eulerRandom MEMBER EulerRandom)
    Q_PROPERTY(QPointF poXiNgauXocDia MEMBER poXiNgauXocDia)
    Q_PROPERTY(QPointF poXiNgauBauCua MEMBER poXiNgauBauCua)
    Q_PROPERTY(QPointF anchoredPositionXocDia MEMBER anchoredPositionXocDia)
    Q_PROPERTY(QPointF anchoredPositionBauCua MEMBER anchoredPositionBauCua)
    Q_PROPERTY(double scaleXocDia MEMBER scaleXocDia)
    Q_PROPERTY(double scaleBauCua MEMBER scaleBauCua)

public:
    using Component::Component;

    static constexpr Seconds layoutDelay{0.1};
    static constexpr int coins = 4, dice = 3;

    /// The index of the first shown table layout, 0 when none is.
    int CheckBanChoi() const;
    void CreateXiNgauRandom(int n);

    // The layouts the scene stores and puts back.
    Q_INVOKABLE void setPropertiesSocDia();
    Q_INVOKABLE void setPropertiesBauCua();
    Q_INVOKABLE void setPropertiesXingauSocDia();
    Q_INVOKABLE void setPropertiesXingauBaucua();
    Q_INVOKABLE void callbakPropertiesSocDia();
    Q_INVOKABLE void callbakPropertiesBauCua();
    Q_INVOKABLE void callbakPropertiesxingauSocDia();
    Q_INVOKABLE void callbakPropertiesxingauBauCua();

    QList<QQuickItem*> targetBanChoi, xiNgaus;
    QPointer<QQuickItem> batDia;
    QPointF valueRandom;
    QVector3D EulerRandom;
    QPointF poXiNgauXocDia, poXiNgauBauCua, anchoredPositionXocDia, anchoredPositionBauCua;
    double scaleXocDia = 1, scaleBauCua = 1;

protected:
    void activated() override;

private:
    void putBowl(QPointF position, double scale);
    QQmlListProperty<QQuickItem> tableList() { return {this, &targetBanChoi}; }
    QQmlListProperty<QQuickItem> diceList() { return {this, &xiNgaus}; }
    DiceScatter m_scatter;
};
