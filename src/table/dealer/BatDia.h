#pragma once
#include "Animator.h"
#include "Component.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QUrl>

/// The bowl of a dealer table: the faces under it, its lid that the scene's
/// animator lifts and lowers on "isOpen", and the ring that counts the state
/// down. At the dealer's Tài Xỉu it stays out of sight: the dice show on a
/// panel of their own.
class BatDia : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The face images under the bowl; the fourth is a Xóc Đĩa coin.
    Q_PROPERTY(QQmlListProperty<Picture> vis READ visList)
    Q_PROPERTY(QList<QUrl> xocdiaVisSpite MEMBER xocdiaVisSpite)
    Q_PROPERTY(QList<QUrl> baucuaVisSpite MEMBER baucuaVisSpite)
    Q_PROPERTY(QList<QUrl> taixiuVisSprite MEMBER taixiuVisSprite)
    Q_PROPERTY(Label* txtCoolDown MEMBER txtCoolDown)
    Q_PROPERTY(Picture* imgCoolDown MEMBER imgCoolDown)
    Q_PROPERTY(Animator* batAnim MEMBER batAnim)
    /// What shows or hides the whole bowl; the bowl itself when the scene names none.
    Q_PROPERTY(QQuickItem* canvasBat MEMBER canvasBat)
    Q_PROPERTY(bool isOpen READ opened NOTIFY openChanged)

public:
    /// The games, as the dealer table numbers them.
    enum Mode { XOCDIA = 0, BAUCUA = 1, TAIXIU = 2 };

    using Component::Component;

    /// Counts `time` seconds down on the ring; 0 or less hides it.
    void SetTime(float time);
    /// Shows the bowl closed.
    void StartShake();
    void StopShake() {}
    void Open();
    void Close();
    void SetCanvasBat(bool isShow);
    /// The faces under the bowl, in the pictures of the table's game.
    void SetVis(const QList<qint32>& visData);
    void SetOriginPos();

    /// The game the bowl shows; the dealer table sets it when it picks the game.
    void setMode(Mode mode);
    Mode mode() const { return m_mode; }
    const QString& countdownTweenId() const { return m_countdownTweenId; }

    QList<Picture*> vis;
    QList<QUrl> xocdiaVisSpite, baucuaVisSpite, taixiuVisSprite;
    QPointer<Label> txtCoolDown;
    QPointer<Picture> imgCoolDown;
    QPointer<Animator> batAnim;
    QPointer<QQuickItem> canvasBat;
    bool isOpen = false;
    QPointF originPos;

signals:
    void openChanged();
    /// The bowl is shaken: the scene plays it.
    void shaken();

protected:
    void activated() override;

private:
    bool opened() const { return isOpen; }
    void setOpen(bool open);
    void showCountdown(bool shown);
    /// Shown at every game but the dealer's Tài Xỉu.
    void showBowl();
    const QList<QUrl>* faces() const;
    QQmlListProperty<Picture> visList() { return {this, &vis}; }

    Mode m_mode = XOCDIA;
    QString m_countdownTweenId;
};
