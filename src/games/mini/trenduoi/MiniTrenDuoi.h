#pragma once
#include "Component.h"
#include "MiniGameWindow.h"
#include "MiniGames.h"
#include "MiniPopupHold.h"
#include "MiniSubscription.h"
#include "SlotMachine.h"
#include "UIAnimation.h"
#include "counters/NumberAddEffect.h"
#include "effects/Effect_Jackpot.h"

#include <QPointer>
#include <QVariantList>

/// Trên Dưới's floating window: a one-card reel that stops on the server's
/// card, what a higher and a lower guess would pay, the pending win, the
/// countdown to act, the aces the game holds, the cards drawn so far, the
/// lucky multiples and the stakes. The server decides every card, amount
/// and outcome; the window shows them.
class MiniTrenDuoi : public Component, public MiniGameWindow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIAnimation* anim MEMBER anim)
    Q_PROPERTY(SlotMachine* slotMachine MEMBER slotMachine)
    Q_PROPERTY(NumberAddEffect* jackpotValue MEMBER jackpotValue)
    Q_PROPERTY(Effect_Jackpot* effect_Jackpot MEMBER effect_Jackpot)
    Q_PROPERTY(int aceSlots MEMBER aceSlots)
    Q_PROPERTY(bool shown READ isShow NOTIFY changed)
    Q_PROPERTY(bool spinning READ isSpin NOTIFY changed)
    /// The level lit; a double, as the scene's numbers are.
    Q_PROPERTY(double currentBet READ currentBetShown NOTIFY changed)
    Q_PROPERTY(QString txtHigh READ txtHigh NOTIFY changed)
    Q_PROPERTY(QString txtLow READ txtLow NOTIFY changed)
    Q_PROPERTY(QString txtwin READ txtwin NOTIFY changed)
    Q_PROPERTY(QString txtTime READ txtTime NOTIFY timeChanged)
    Q_PROPERTY(bool timeShown READ timeShown NOTIFY timeChanged)
    Q_PROPERTY(bool highOn READ highOn NOTIFY changed)
    Q_PROPERTY(bool lowOn READ lowOn NOTIFY changed)
    Q_PROPERTY(bool collectOn READ collectOn NOTIFY changed)
    Q_PROPERTY(bool startShown READ startShown NOTIFY changed)
    Q_PROPERTY(bool historyShown READ historyShown NOTIFY changed)
    Q_PROPERTY(bool luckyShown READ luckyShown NOTIFY changed)
    Q_PROPERTY(int curLuckyBets READ curLuckyBets NOTIFY changed)
    Q_PROPERTY(bool stakesLocked READ stakesLocked NOTIFY changed)
    /// The ace slots' pictures: an ace drawn, or the card's back.
    Q_PROPERTY(QVariantList aces READ aces NOTIFY changed)
    /// The cards drawn this game, oldest first: {picture, newest}.
    Q_PROPERTY(QVariantList drawn READ drawn NOTIFY changed)

public:
    using Component::Component;

    static constexpr qint64 firstBet = 1000;
    static constexpr auto busyText = "Vui lòng đợi vòng quay kết thúc";
    static constexpr auto leaveLaterText = MiniSubscription::leaveLaterText;
    static constexpr auto lostText = "Bạn đã thua, chúc bạn may mắn lần sau";
    /// The drawn card's place on the strip: the column stops on it.
    static constexpr int resultPlace = 8;
    static constexpr double revealAfter = 1.9, endAfterDraw = 2.4, endAfterIdle = 0.1, doneAfterWin = 0.1;

    // The popup's
    void Show() override;
    void Hide() override;
    bool isShow() const override { return m_isShow; }
    void Close() override { Close_Click(); }
    void SetJackpot(qint64 jackpot) override;
    void StartMatch(const Mini_RootData& data) override;
    void EndMatch(const Mini_RootData& data) override;
    void OnSubDone(const Mini_RootData&) override {}
    void OnAddBetDone(const Mini_RootData&) override {}
    void OnClearBetDone() override {}
    void OnTaiXiuNotifyDone(const Mini_RootData&) override {}
    void Notification(const QString&, float) override {}

    // The scene's
    Q_INVOKABLE void Spin_Click();
    Q_INVOKABLE void HighLow_Click(bool isHigh);
    Q_INVOKABLE void NewMatch_Click();
    Q_INVOKABLE void SetCurrentBet(qint64 bet) { m_subscription.SetCurrentBet(bet, m_isShow); }
    Q_INVOKABLE void DoChangeValue(int index);
    Q_INVOKABLE void Close_Click() { m_subscription.Close_Click(m_isSpin); }
    Q_INVOKABLE void OpenHistory();
    /// Whether the stake toggle of `bet` takes a tap: during a game only the game's own.
    Q_INVOKABLE bool stakeOpen(qint64 bet) const;
    Q_INVOKABLE QUrl coverPicture() const { return picture(CardData()); }
    void Reset();
    void SpinDone(qint64 gold);
    void SetTime(int time);
    /// "mm:ss" of whole seconds.
    static QString clock(double seconds);

    bool isSpin() const { return m_isSpin; }
    bool isStart() const { return m_isStart; }
    bool autoLeave() const { return m_subscription.autoLeave(); }
    qint64 currentBet() const { return m_subscription.current(); }
    double currentBetShown() const { return double(currentBet()); }
    int curSession() const { return m_curSession; }
    int curLuckyBets() const { return m_curLuckyBets; }
    QString txtHigh() const { return m_txtHigh; }
    QString txtLow() const { return m_txtLow; }
    QString txtwin() const { return m_txtWin; }
    QString txtTime() const { return m_txtTime; }
    bool timeShown() const { return m_timeShown; }
    bool highOn() const { return m_highOn; }
    bool lowOn() const { return m_lowOn; }
    bool collectOn() const { return m_collectOn; }
    bool startShown() const { return m_startShown; }
    bool historyShown() const { return m_historyShown; }
    bool luckyShown() const { return m_luckyShown; }
    bool stakesLocked() const { return m_isStart; }
    QVariantList aces() const;
    /// The registry's picture of `card`, or of the card's back.
    static QUrl picture(const CardData& card);
    QVariantList drawn() const;
    const QList<CardData>& resultCards() const { return m_resultCards; }
    const QList<CardData>& aceCards() const { return m_aces; }
    QString countdownTweenId() const { return m_countdownId; }

    QPointer<UIAnimation> anim;
    QPointer<SlotMachine> slotMachine;
    QPointer<NumberAddEffect> jackpotValue;
    QPointer<Effect_Jackpot> effect_Jackpot;
    int aceSlots = 3;

signals:
    void changed();
    void timeChanged();

protected:
    void created() override;
    void started() override;
    void activated() override;

private:
    void reveal(const Mini_RootData& data);
    void endGame(const Mini_RootData& data);
    void later(double seconds, std::function<void()> fn);
    void showLucky(bool shown);

    bool m_isShow = false;
    bool m_isSpin = false;
    bool m_isStart = false;
    MiniSubscription m_subscription{LobbyId::MINI_CAOTHAP, firstBet, [this] { emit changed(); }};
    MiniPopupHold m_host{&MiniGames::miniTrenDuoi};
    int m_curSession = 0;
    int m_curLuckyBets = 1;
    Mini_RootData m_mydata;
    QString m_countdownId;
    QList<CardData> m_allCards, m_resultCards;
    /// An ace drawn into each slot; a card of rank 0 keeps the slot covered.
    QList<CardData> m_aces;
    QString m_txtHigh = QStringLiteral("0"), m_txtLow = QStringLiteral("0"), m_txtWin = QStringLiteral("0");
    QString m_txtTime;
    bool m_timeShown = false;
    bool m_highOn = false, m_lowOn = false, m_collectOn = false;
    bool m_startShown = true, m_historyShown = false, m_luckyShown = false;
};
