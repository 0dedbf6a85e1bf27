/*
 * Gathers the animators two levels below `buttons` on each showing, pairs them by position with
 * the registry's clips, and clears those same animators on hiding.
 */
#include "EmoChatView.h"

#include "ImageSheet.h"

void EmoChatView::activated()
{
    m_list.clear();
    for (QQuickItem* button : buttons->childItems())
        for (QQuickItem* part : button->childItems())
            if (auto* animator = qobject_cast<SpriteAnimator*>(part))
                m_list << animator;
    // The emoticons' bundle may arrive after the scene is made: each showing looks again.
    const ImageSheet* sheet = ImageSheet::Instance();
    const QList<SpriteClip*> clips = sheet ? sheet->EmoticonControllers() : QList<SpriteClip*>();
    // The shorter list ends the pairing: five animators and three clips leave the last two
    // unplayed.
    for (qsizetype i = 0; i < m_list.size() && i < clips.size(); ++i)
        if (m_list[i])
            m_list[i]->Play(clips[i]);
}

void EmoChatView::deactivated()
{
    for (const QPointer<SpriteAnimator>& animator : std::as_const(m_list))
        if (animator)
            animator->Clear();
}
