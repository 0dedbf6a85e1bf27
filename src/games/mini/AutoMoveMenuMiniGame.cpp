/*
 * Moves a floating button by setting a target and letting fixedStep glide towards it until the
 * glide reports its end. Pointer calls are expected in the order down, dragged, up: the press time
 * decides between tap and drag, and dragging keeps renewing the target. Positions are converted
 * between the item's top-left corner and an offset from the canvas's top-right corner, with y
 * growing upwards.
 */
#include "AutoMoveMenuMiniGame.h"

#include "Engine.h"
#include "MenuButtonMoves.h"
#include "MiniGames.h"

AutoMoveMenuMiniGame::~AutoMoveMenuMiniGame()
{
    // Only the registered button clears the pointer, so destroying a later one leaves the first in
    // place.
    if (s_instance == this)
        s_instance = nullptr;
}

void AutoMoveMenuMiniGame::created()
{
    if (!s_instance)
        s_instance = this;
    requestFixedSteps();
}

void AutoMoveMenuMiniGame::destroying()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void AutoMoveMenuMiniGame::activated()
{
    // The flag is set only once both items exist, so a later activation can still do the
    // measuring.
    if (m_measured || !mRectTransfrom || !canvas)
        return;
    // Measured once, the first time the button shows.
    m_measured = true;
    w_Screen = canvas->width();
    sizeMenuGame = mRectTransfrom->size();
    aimAtEdge();
    setMoving(true);
}

QSizeF AutoMoveMenuMiniGame::canvasSize() const
{
    // The width stays as measured at first activation, with the live width used until then; the
    // height is always live.
    return {w_Screen > 0 ? w_Screen : (canvas ? canvas->width() : 0), canvas ? canvas->height() : 0};
}

QPointF AutoMoveMenuMiniGame::anchoredPosition() const
{
    if (!mRectTransfrom || !canvas)
        return {};
    // On a canvas 1000 wide, a 100 by 100 button at (900, 200) has its centre at (950, 250), which
    // gives (-50, -250). setAnchoredPosition reverses this exactly.
    const QPointF centre = mRectTransfrom->position() + QPointF(mRectTransfrom->width() / 2, mRectTransfrom->height() / 2);
    return {centre.x() - canvas->width(), -centre.y()};
}

void AutoMoveMenuMiniGame::setAnchoredPosition(QPointF at)
{
    if (!mRectTransfrom || !canvas)
        return;
    mRectTransfrom->setPosition(
        {canvas->width() + at.x() - mRectTransfrom->width() / 2, -at.y() - mRectTransfrom->height() / 2});
}

bool AutoMoveMenuMiniGame::menuOpen() const
{
    const MiniGames* host = MiniGames::instance();
    return host && host->menuIsShow();
}

void AutoMoveMenuMiniGame::runEvent()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&AutoMoveMenuMiniGame::tapEvent)))
        emit tapEvent();
}

void AutoMoveMenuMiniGame::setMoving(bool moving)
{
    if (m_isMove == moving)
        return;
    m_isMove = moving;
    emit moveChanged();
}

void AutoMoveMenuMiniGame::aimAtEdge()
{
    m_anchorEnd = MenuButtonMoves::edgeTarget(anchoredPosition(), sizeMenuGame, canvasSize());
}

void AutoMoveMenuMiniGame::MoveDefault()
{
    aimAtEdge();
    setAnchoredPosition(m_anchorEnd);
    setMoving(true);
}

void AutoMoveMenuMiniGame::glideTo(QPointF topLeft)
{
    if (!mRectTransfrom || !canvas)
        return;
    const QPointF centre = topLeft + QPointF(mRectTransfrom->width() / 2, mRectTransfrom->height() / 2);
    m_anchorEnd = {centre.x() - canvas->width(), -centre.y()};
    setMoving(true);
}

void AutoMoveMenuMiniGame::fixedStep()
{
    if (!m_isMove)
        return;
    QPointF at = anchoredPosition();
    const bool going = MenuButtonMoves::glideStep(at, m_anchorEnd);
    setAnchoredPosition(at);
    setMoving(going);
}

void AutoMoveMenuMiniGame::pointerDown() { m_timeDown = engine().clock().realTime(); }

void AutoMoveMenuMiniGame::dragged()
{
    // Aims anew on each move but stops the glide, so that fixedStep does not pull the button away
    // from the finger.
    aimAtEdge();
    setMoving(false);
}

void AutoMoveMenuMiniGame::pointerUp()
{
    // Read before runEvent, since the event may change whether the menu is open.
    const bool wasOpen = menuOpen();
    setMoving(true);
    if (!MenuButtonMoves::isTap(m_timeDown, engine().clock().realTime())) {
        // A drag lets the menu close and the button glide to the edge its last move aimed at.
        if (wasOpen)
            runEvent();
        return;
    }
    const QSizeF menu = radiaLayout ? radiaLayout->size() : QSizeF();
    // This target suits a menu about to open. A tap that closes the menu replaces it below with
    // the place saved by the opening tap.
    m_anchorEnd = MenuButtonMoves::menuTarget(anchoredPosition(), menu, canvasSize());
    runEvent();
    if (wasOpen)
        m_anchorEnd = m_anchorLast;
    else
        m_anchorLast = anchoredPosition();
}
