#include "AlphaCanvasGroupTween.h"

void AlphaCanvasGroupTween::activated()
{
    if (!canvasGroup)
        canvasGroup = parentItem();
    Reset();
    start(fadeLater());
}

Routine AlphaCanvasGroupTween::fadeLater()
{
    co_await wait(Seconds(timeDeloy));
    ActiveAlpha();
}

void AlphaCanvasGroupTween::Reset()
{
    if (canvasGroup)
        canvasGroup->setOpacity(type == TypeStatus::Show ? 0 : 1);
}

void AlphaCanvasGroupTween::ActiveAlpha()
{
    if (!canvasGroup)
        return;
    // A fade started again replaces the one under way rather than fight it.
    if (m_fade)
        m_fade->kill();
    m_fade = tween(canvasGroup)
                 .fade(type == TypeStatus::Show ? 1 : 0, Seconds(duration))
                 .onComplete([this] { complete(); });
}

void AlphaCanvasGroupTween::complete()
{
    QPointer<AlphaCanvasGroupTween> self(this);
    if (type == TypeStatus::Show) {
        EventShowComplete.raise();
        if (self)
            emit eventShowComplete();
    } else {
        EventHideComplete.raise();
        if (self)
            emit eventHideComplete();
    }
}
