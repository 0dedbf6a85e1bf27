#pragma once
#include "../NetFixture.h"
#include "ConnectionShell.h"
#include "KivoMessagePack.h"
#include "LobbyShell.h"
#include "OldWarpChannel.h"
#include "PlaceState.h"
#include "SettingsStore.h"
#include "ShellState.h"
#include "WarpClient.h"

#include <QTemporaryDir>
#include <memory>

/// The shell as the requests see it, recorded in one journal with what the
/// connection told the player, so the order of the two shows.
class RecordingLobbyShell : public LobbyShell, public ConnectionShell {
public:
    explicit RecordingLobbyShell(QStringList& journal) : calls(journal) {}
    QStringList& calls;
    bool loginWindowShown = false;

    bool isLoginWindowShown() const override { return loginWindowShown; }
    void BackToLobies() override { calls << "BackToLobies"; }
    void showPopopTopUp() override { calls << "showPopopTopUp"; }
    void showEventBadget(const EventBannerBadget&) override { calls << "showEventBadget"; }
    void SetGiftButton() override { calls << "SetGiftButton"; }
    void HandleStatusIconAgent(bool shown) override { calls << QStringLiteral("HandleStatusIconAgent %1").arg(shown); }
    void fillOwnMoney(qint64 gold) override { calls << QStringLiteral("fillOwnMoney %1").arg(gold); }

    void CallbackHostRealtime() override {}
    void LoadingCanvas(bool) override {}
    void UnLoadGameScene(bool) override {}
    void reloadMainScene() override {}
    void holdAutoLogin() override {}
    void hideLoadingLobby(bool delay) override { calls << QStringLiteral("hideLoadingLobby %1").arg(delay); }
};

/// A client without a network that keeps the frames it writes, beside a
/// channel that only lends the shell and the settings, on the hand-stepped clock.
class RequestFixture : public ClockFixture {
protected:
    static constexpr qsizetype headerSize = 16;

    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(QStringLiteral("settings.json"))};
    RecordingLink link;
    RecordedFeedback feedback;
    RecordingLobbyShell shell{feedback.lines};
    OldWarpChannel channel{scheduler, OldWarpChannel::Services{.shell = &shell, .settings = &settings}};
    std::unique_ptr<WarpClient> client = std::make_unique<WarpClient>(scheduler, link, feedback);

    RequestFixture() { LobbyShell::instance = &shell; }
    ~RequestFixture() override
    {
        client.reset();
        LobbyShell::instance = nullptr;
        ShellState::me.reset();
        PlaceState::currentLobby.reset();
        PlaceState::currentRoom.reset();
        PlaceState::autoLeaveRoom = false;
        PlaceState::isGameStarted = false;
    }

    /// A fresh client: no key pending, no frame written.
    void renew()
    {
        client.reset();
        client = std::make_unique<WarpClient>(scheduler, link, feedback);
        link.frames.clear();
        feedback.lines.clear();
        feedback.errors.clear();
    }

    static int wireCode(const QByteArray& frame) { return quint8(frame[1]); }
    /// The JSON text a frame carries.
    static QByteArray payloadText(const QByteArray& frame)
    {
        QString failure;
        const QByteArray payload = frame.mid(headerSize);
        return KivoMessagePack::unpackText(payload, failure).value_or("not a payload").toByteArray();
    }
    QByteArray lastText() const { return link.frames.isEmpty() ? QByteArray() : payloadText(link.frames.last()); }
    bool pending(const QString& key) const { return client->timeOuts().IsWorking(key); }
    QStringList toasts() const { return feedback.lines.filter(QStringLiteral("toast: ")); }
    /// What the player was shown and what the shell was asked, in order, without the send lines.
    QStringList journal() const
    {
        QStringList out;
        for (const QString& line : feedback.lines)
            if (!line.startsWith(QLatin1String("Send Request ")))
                out << line;
        return out;
    }
};
