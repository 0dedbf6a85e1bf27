#include "AlphaCanvasGroupTween.h"

#include "widgets/Label.h"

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
    // Only a fade out holds its text to textures, as a panel's does.
    holdText(type == TypeStatus::Hide);
    m_fade = tween(canvasGroup)
                 .fade(type == TypeStatus::Show ? 1 : 0, Seconds(duration))
                 .onComplete([this] { complete(); });
}

void AlphaCanvasGroupTween::holdText(bool hold)
{
    // The group held is the one let go, whatever the group is by then.
    if (hold == bool(m_held))
        return;
    if (hold)
        m_held = canvasGroup;
    Label::holdTexturesWithin(m_held, hold);
    if (!hold)
        m_held = nullptr;
}

void AlphaCanvasGroupTween::complete()
{
    holdText(false);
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
