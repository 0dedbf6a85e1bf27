/*
 * Picks a clip's frame from the time elapsed since it began and pushes that frame's URL to the
 * target picture. Play() resets the clock and the shown index, frame() advances them, and both go
 * through show(), which acts only when the index changes.
 */
#include "SpriteAnimator.h"

#include "Engine.h"

#include <QLoggingCategory>
#include <cmath>

Q_LOGGING_CATEGORY(lcSprite, "halvex.ui.sprite")

void SpriteAnimator::created()
{
    // A target set by the scene wins; otherwise the parent is used if it is a Picture.
    if (!target)
        target = qobject_cast<Picture*>(parentItem());
    requestFrames();
}

void SpriteAnimator::activated()
{
    if (!m_clips.isEmpty() && m_clips.first())
        Play(m_clips.first()->name);
}

void SpriteAnimator::Play(const QString& stateName)
{
    for (SpriteClip* clip : m_clips)
        if (clip && clip->name == stateName) {
            m_current = clip;
            m_elapsed = 0;
            // No real frame has index -1, so show(0) cannot mistake the new clip's first frame for
            // one already shown.
            m_frame = -1;
            show(0);
            emit stateChanged();
            return;
        }
    qCWarning(lcSprite) << "sprite animation has no state" << stateName;
}

void SpriteAnimator::Play(SpriteClip* clip)
{
    m_current = clip;
    m_elapsed = 0;
    m_frame = -1;
    show(0);
    emit stateChanged();
}

void SpriteAnimator::Clear()
{
    m_current = nullptr;
    m_frame = -1;
    m_sprite.clear();
    if (target)
        target->setSource(QUrl());
    emit stateChanged();
    emit spriteChanged();
}

void SpriteAnimator::frame()
{
    if (!m_current || m_current->frames.isEmpty())
        return;
    m_elapsed += engine().clock().deltaTime();
    const auto count = m_current->frames.size();
    auto index = static_cast<qsizetype>(std::floor(m_elapsed * std::max(m_current->frameRate, 0.0)));
    // At 12 frames a second, 0.5 s gives index 6; a clip of four frames then shows 2 when looping,
    // or stays on 3 when not.
    index = m_current->loop ? index % count : std::min(index, count - 1);
    show(int(index));
}

void SpriteAnimator::show(int frame)
{
    if (!m_current || frame == m_frame || frame >= m_current->frames.size())
        return;
    m_frame = frame;
    m_sprite = m_current->frames[frame];
    if (target)
        target->setSource(m_sprite);
    emit spriteChanged();
}
