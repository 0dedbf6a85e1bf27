/*
 * Picks whether the canvas fits the screen's width or height. On creation it finds the canvas
 * beside it, unless one was set, and measures the window, or else the primary screen, in device
 * pixels. Each new size runs the choice again; Auto leaves the canvas alone.
 */
#include "CanvasHelper.h"

#include "ObjectParts.h"
#include "UIManager.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

void CanvasHelper::created()
{
    if (!canvas)
        canvas = partOf<CanvasScaler>(parentItem());
    QSize screen;
    if (const QQuickWindow* shown = window())
        screen = shown->size() * shown->devicePixelRatio();
    else if (const QScreen* primary = QGuiApplication::primaryScreen())
        screen = primary->size() * primary->devicePixelRatio();
    setScreenSize(screen.width(), screen.height());
}

void CanvasHelper::setScreenSize(int width, int height)
{
    m_width = width;
    m_height = height;
    SetCanvasScale();
}

void CanvasHelper::SetCanvasScale()
{
    switch (gameRotationType) {
    case GameRotationType::Portrait: ScalePortrait(); break;
    case GameRotationType::Landscape: ScaleLandscape(); break;
    case GameRotationType::Auto: break;
    }
}

std::optional<int> CanvasHelper::quotient() const
{
    if (m_height <= 0) {
        qCWarning(lcUi) << "the screen has no height; the canvas keeps its scaling";
        return std::nullopt;
    }
    // Integer division drops the fraction: 1920 by 1080 gives 1, so landscape fits the width,
    // while 2400 by 1080 gives 2 and fits the height.
    return m_width / m_height;
}

void CanvasHelper::ScaleLandscape()
{
    const auto shape = quotient();
    if (canvas && shape)
        canvas->setMatchWidthOrHeight(*shape >= 2 ? 1 : 0);
}

void CanvasHelper::ScalePortrait()
{
    const auto shape = quotient();
    if (canvas && shape)
        canvas->setMatchWidthOrHeight(*shape < 2 ? 1 : 0);
}
