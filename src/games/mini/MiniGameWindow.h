#pragma once
#include "records/MiniGameRecords.h"

#include <QString>

/// What a mini game's floating window does for its popup. Each game's window
/// implements the operations its replies reach; a game that has no such reply
/// never hears the others.
class MiniGameWindow {
public:
    virtual ~MiniGameWindow() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool isShow() const = 0;
    /// The close the back key and the player's own close button run: it leaves the game.
    virtual void Close() = 0;
    /// The game's jackpot as the server counts it; 0 is no news and is ignored.
    virtual void SetJackpot(qint64 jackpot) = 0;
    /// A spin, a draw or a guess the server played.
    virtual void StartMatch(const Mini_RootData& data) = 0;
    /// The end of a Trên Dưới game.
    virtual void EndMatch(const Mini_RootData& data) = 0;
    /// Mini Tài Xỉu: the subscription's room and history.
    virtual void OnSubDone(const Mini_RootData& data) = 0;
    /// Mini Tài Xỉu: a bet the server took, and the side's totals.
    virtual void OnAddBetDone(const Mini_RootData& data) = 0;
    virtual void OnClearBetDone() = 0;
    /// Mini Tài Xỉu: a match state.
    virtual void OnTaiXiuNotifyDone(const Mini_RootData& data) = 0;
    /// A notice over the window for `seconds`.
    virtual void Notification(const QString& text, float seconds) = 0;
};
