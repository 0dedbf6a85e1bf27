#pragma once
#include "Component.h"
#include "Money.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QPointer>

/// One table of a lobby's room list: its number, stake, the money it asks
/// to sit, its seats taken and a lock for a table behind a password. A tap
/// joins it, asks its password, or offers more money to a player short of it.
class RoomView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* background MEMBER background REQUIRED)
    Q_PROPERTY(Label* txtIDBan MEMBER txtIDBan REQUIRED)
    Q_PROPERTY(Label* txtMucCuoc MEMBER txtMucCuoc REQUIRED)
    Q_PROPERTY(Label* txtXuToiThieu MEMBER txtXuToiThieu REQUIRED)
    Q_PROPERTY(Label* txtSoNguoi MEMBER txtSoNguoi REQUIRED)
    Q_PROPERTY(QQuickItem* imgKeyIcon MEMBER imgKeyIcon REQUIRED)

public:
    using Component::Component;

    void FillData(qint32 id, qint64 bet, qint64 xuToiThieu, qint32 soNguoiChoi, qint32 maxNguoiChoi, bool isLock,
                  bool isEnoughMoney, MoneyType moneyType, bool showRowBG);
    /// The shaded rows keep the scene's bar; the others show the list's own ground.
    void ShowBackground(bool isShow);
    /// The row's tap.
    Q_INVOKABLE void JoinRoom();

    bool IsLock() const { return m_isLock; }
    qint32 roomId() const { return m_roomID; }

    QPointer<QQuickItem> background;
    QPointer<Label> txtIDBan, txtMucCuoc, txtXuToiThieu, txtSoNguoi;
    QPointer<QQuickItem> imgKeyIcon;

private:
    qint32 m_roomID = 0;
    qint64 m_bet = 0;
    MoneyType moneyType{};
    bool m_isEnoughMoney = false;
    bool m_isLock = false;
};
