/*
 * Gives a tab button replaceable click listeners and pictures chosen by name. FindObj fills in
 * whatever the scene left unset, and AddListener and both SetImage overloads call it first, so no
 * separate setup is needed.
 */
#include "ButtonToggle.h"

#include <QFileInfo>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTabs)

QString ButtonToggle::spriteName(const QUrl& sprite)
{
    // Only the last extension is cut: a path ending in tab.on.svg gives the name "tab.on".
    return QFileInfo(sprite.path()).completeBaseName();
}

void ButtonToggle::FindObj()
{
    if (!btn)
        btn = qobject_cast<Button*>(parentItem());
    if (!imgButton && btn) {
        imgButton = btn->picture();
        // Used when the button has no picture of its own: the first child that is a Picture is
        // taken.
        for (QQuickItem* child : btn->childItems())
            if (!imgButton)
                imgButton = qobject_cast<Picture*>(child);
    }
    // Built once, while empty, so sprites added to the list later are not found by name. Of two
    // sprites with equal names the later one wins.
    if (dict.isEmpty())
        for (const QUrl& sprite : std::as_const(lstSprite))
            dict.insert(spriteName(sprite), sprite);
}

void ButtonToggle::AddListener(std::function<void()> callBack, bool isClearAll)
{
    FindObj();
    if (!btn) {
        qCCritical(lcTabs) << "Button Toggle is Null";
        return;
    }
    // Renewing ends the subscriptions made through AddListener; handlers attached to the button in
    // other ways stay.
    if (isClearAll)
        m_listeners.renew();
    btn->clicked.subscribe(m_listeners, [callBack = std::move(callBack)] {
        if (callBack)
            callBack();
    });
}

void ButtonToggle::RemoveAllListener()
{
    if (!btn) {
        qCCritical(lcTabs) << "Button is null";
        return;
    }
    m_listeners.renew();
}

void ButtonToggle::SetImage(const QString& imageName)
{
    FindObj();
    if (dict.isEmpty()) {
        qCCritical(lcTabs) << "ImageUIHelper Button is null";
        return;
    }
    const auto sprite = dict.constFind(imageName);
    if (sprite == dict.constEnd()) {
        qCWarning(lcTabs) << "button has no sprite" << imageName;
        return;
    }
    if (imgButton)
        imgButton->setSource(*sprite);
}

void ButtonToggle::SetImage(const QUrl& sprite)
{
    FindObj();
    if (!imgButton) {
        qCCritical(lcTabs) << "Sprite Button is null";
        return;
    }
    imgButton->setSource(sprite);
}
