#pragma once
#include "GameManager.h"
#include "Lifetime.h"
#include "MiniGameRecords.h"
#include "SlotMachine.h"

#include <QJsonValue>
#include <QPointer>

#include "UISlot.h"


/// The slot lobby's table controller: it hears the server's spin results and
/// the room's fund, and plays each result back through the slot screen on
/// the machine's one tween id.
class SlotGameManager : public GameManager {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UISlot* screen MEMBER screen REQUIRED)

public:
    using GameManager::GameManager;

    static constexpr Seconds winStep{3.3}, linesStep{3.8}, lostStep{4.2}, bigWinDelay{1};
    /// A win over this many line bets is a big win.
    static constexpr qint64 bigWinLines = 80;
    static constexpr int coinRainsAtMost = 4;
    static constexpr double coinRainStep = 0.7;
    /// The floating texts stand this far apart.
    static constexpr float textStep = 58;

    /// What one result asks the screen to show.
    struct Playback {
        SlotMachine::Faces faces;
        QList<PayLine> paylines;
        qint64 chip = 0, bet = 0, userCoin = 0;
        qint32 freeSpin = 0;
        bool isWinJackpot = false;
    };
    /// The result's fields, read from the reply's tree; none when the reply is no object.
    static std::optional<Playback> read(const QJsonValue& data);
    /// How many coin rains an ordinary win of `chip` at a `bet` stake brings.
    static int coinRains(qint64 chip, qint64 bet);

    void _wc_OnSlotStart(const QJsonValue& data);
    void _wc_OnSlotStartFailed();
    void _wc_OnRoomStateChanged(const QByteArray& payLoad, WarpContentTypeCode type);

    QPointer<UISlot> screen;

protected:
    void AddListener() override;
    void RemoveListener() override;
    void OnUnloadScene() override { RemoveListener(); }

private:
    void winStepOf(const Playback& result);
    Routine ShowWinBig(Seconds seconds, std::function<void()> action);
    Routine ResultLost(qint64 chip, qint32 freeSpin, qint64 userCoin);

    Lifetime m_listening;
};
