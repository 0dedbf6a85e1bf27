#pragma once
#include "Component.h"

#include <QPointF>
#include <QPointer>
#include <QSizeF>

/// The floating mini-game button: the finger drags it anywhere on its canvas;
/// let go, it glides to the nearer side edge, and a tap opens or closes the
/// radial menu around it, moving in so that the whole menu fits and going back
/// where it stood once the menu closes. Places are anchored positions on the
/// canvas, from its top-right corner to the button's centre (MenuButtonMoves).
class AutoMoveMenuMiniGame : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* mRectTransfrom MEMBER mRectTransfrom REQUIRED)
    Q_PROPERTY(QQuickItem* canvas MEMBER canvas REQUIRED)
    Q_PROPERTY(QQuickItem* radiaLayout MEMBER radiaLayout REQUIRED)
    Q_PROPERTY(bool isMove READ isMove NOTIFY moveChanged)

public:
    using Component::Component;
    ~AutoMoveMenuMiniGame() override;

    /// The first button made; a later one does not replace it.
    static AutoMoveMenuMiniGame* instance() { return s_instance; }

    /// The finger went down on the button, moved it, and lifted.
    Q_INVOKABLE void pointerDown();
    Q_INVOKABLE void dragged();
    Q_INVOKABLE void pointerUp();
    /// Snaps the target to the nearer edge and glides there.
    Q_INVOKABLE void MoveDefault();
    /// Glides the button to stand with its top-left corner at `topLeft`, as a screen asks.
    Q_INVOKABLE void glideTo(QPointF topLeft);

    bool isMove() const { return m_isMove; }
    QPointF anchoredPosition() const;
    void setAnchoredPosition(QPointF at);
    QPointF target() const { return m_anchorEnd; }
    QPointF lastAnchor() const { return m_anchorLast; }

    QPointer<QQuickItem> mRectTransfrom;
    QPointer<QQuickItem> canvas;
    QPointer<QQuickItem> radiaLayout;

signals:
    /// What a tap does: the scene opens or closes the menu.
    void tapEvent();
    void moveChanged();

protected:
    void created() override;
    void activated() override;
    void fixedStep() override;
    void destroying() override;

private:
    QSizeF canvasSize() const;
    bool menuOpen() const;
    void runEvent();
    void setMoving(bool moving);
    void aimAtEdge();

    static inline AutoMoveMenuMiniGame* s_instance = nullptr;
    bool m_measured = false;
    double w_Screen = 0;
    QSizeF sizeMenuGame;
    QPointF m_anchorEnd;
    QPointF m_anchorLast;
    bool m_isMove = false;
    double m_timeDown = 0;
};
