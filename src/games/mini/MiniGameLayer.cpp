#include "MiniGameLayer.h"

#include "MiniGames.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcMiniLayer, "halvex.mini")
}

void MiniGameLayer::created()
{
    MiniGames* host = MiniGames::instance();
    if (!host) {
        qCWarning(lcMiniLayer) << "the mini-game layer has no host";
        return;
    }
    host->setTextEffects(&engine(), textEffectRoot, textTemplate);
    connect(host, &MiniGames::menuChanged, this, &MiniGameLayer::menuChanged);
    emit menuChanged();
}

void MiniGameLayer::destroying()
{
    if (MiniGames* host = MiniGames::instance())
        host->setTextEffects(nullptr, nullptr, nullptr);
}

bool MiniGameLayer::menuIsShow() const
{
    const MiniGames* host = MiniGames::instance();
    return host && host->menuIsShow();
}

void MiniGameLayer::showGame(int kind)
{
    if (MiniGames* host = MiniGames::instance())
        host->ShowGame(kind);
}

void MiniGameLayer::showMenuGame(bool show)
{
    if (MiniGames* host = MiniGames::instance())
        host->ShowMenuGame(show);
}
