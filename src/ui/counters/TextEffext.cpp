/*
 * Runs one pooled floating text from start to return: `show` borrows an object, points its effect
 * at the pool and calls `SetData`, which starts the fades, and their completion leads to `finish`,
 * which hands the object back. `activated` leaves text and backdrop at opacity 0, where the fade
 * in begins.
 */
#include "TextEffext.h"

#include "Engine.h"
#include "pool/ObjectPool.h"

TextEffext* TextEffext::show(ObjectPool& pool, QQuickItem* parent, const QString& str, double time)
{
    QQuickItem* object = pool.get(parent);
    if (!object)
        return nullptr;
    auto* effect = object->findChild<TextEffext*>();
    if (!effect) {
        pool.release(object);
        return nullptr;
    }
    effect->setPool(&pool);
    effect->SetData(str, 0, time);
    return effect;
}

void TextEffext::activated()
{
    for (QQuickItem* part : {static_cast<QQuickItem*>(contentTxt.data()), static_cast<QQuickItem*>(backgroundImg.data())})
        if (part)
            part->setOpacity(0);
}

void TextEffext::killFades()
{
    if (!hasEngine())
        return;
    if (contentTxt)
        engine().tweener().kill(contentTxt.data());
    if (backgroundImg)
        engine().tweener().kill(backgroundImg.data());
}

void TextEffext::SetData(const QString& str, const QColor& color, double delay, double time)
{
    if (contentTxt)
        contentTxt->setColor(color);
    SetData(str, delay, time);
}

void TextEffext::SetData(const QString& str, double delay, double time)
{
    Q_UNUSED(delay);
    if (contentTxt)
        contentTxt->setText(str);
    if (time > 0)
        totalTimeAnimation = time;
    // Without an engine the new text and time are kept, but nothing fades.
    if (!hasEngine())
        return;
    // A text shown again starts over rather than end with the earlier one.
    killFades();
    // Faded text leaves the painter's glyph path for a blend of every row
    // of every glyph on each frame; its texture is a copy.
    holdText(true);
    // With a total of 2 seconds the fade in takes 0.6; the fade out waits 1.4 and ends at 2.0.
    const Seconds fade(totalTimeAnimation * fadeShare);
    const Seconds hold(totalTimeAnimation * holdShare);
    if (contentTxt) {
        tween(contentTxt).fade(1, fade);
        tween(contentTxt).fade(0, fade).delay(hold);
    }
    if (backgroundImg) {
        tween(backgroundImg).fade(1, fade);
        tween(backgroundImg).fade(0, fade).delay(hold).onComplete([this] { finish(); });
    } else {
        tweenValue(0, 1, hold + fade, [](double) {}).onComplete([this] { finish(); });
    }
}

void TextEffext::holdText(bool hold)
{
    // `m_held` remembers which label took the texture, so the release reaches that one even if
    // `contentTxt` has changed since. Asking again for the state already held does nothing.
    Label* wanted = hold ? contentTxt.data() : nullptr;
    if (m_held == wanted)
        return;
    if (m_held)
        Label::holdTexturesWithin(m_held, false);
    m_held = wanted;
    if (m_held)
        Label::holdTexturesWithin(m_held, true);
}

void TextEffext::finish()
{
    holdText(false);
    ObjectPool::giveBack(m_pool, parentItem());
}
