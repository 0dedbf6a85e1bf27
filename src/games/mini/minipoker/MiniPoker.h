#pragma once
#include "Component.h"
#include "MiniGameWindow.h"
#include "UIAnimation.h"
#include "counters/NumberAddEffect.h"
#include "effects/Effect_Jackpot.h"
#include "MiniGames.h"
#include "MiniPopupHold.h"
#include "MiniSubscription.h"
#include "SlotMachine.h"

#include <QPointer>
#include <QStringList>

/// Mini poker's floating window: five card reels that stop on the server's
/// five cards in their middle row, the hand's name and the win floating up,
/// the level's jackpot, an auto-spin that plays on, and a close that waits
/// for the running spin. Every card, win and balance is the server's; the
/// strip around the drawn cards is looks.
class MiniPoker : public Component, public MiniGameWindow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIAnimation* anim MEMBER anim)
    Q_PROPERTY(SlotMachine* slotMachine MEMBER slotMachine)
    Q_PROPERTY(NumberAddEffect* jackpotValue MEMBER jackpotValue)
    Q_PROPERTY(Effect_Jackpot* effectWin MEMBER EfffectWin)
    Q_PROPERTY(bool shown READ isShow NOTIFY changed)
    Q_PROPERTY(bool spinning READ isSpin NOTIFY changed)
    Q_PROPERTY(bool autoSpin READ autoSpin WRITE setAutoSpin NOTIFY changed)
    /// The level lit; a double, as the scene's numbers are.
    Q_PROPERTY(double currentBet READ currentBetShown NOTIFY changed)
    /// The jackpot badge the lobby's tile asked for; 1 shows none.
    Q_PROPERTY(int xJackpot READ xJackpot NOTIFY changed)

public:
    using Component::Component;

    static constexpr qint64 firstBet = 100;
    static constexpr auto autoOffText = "Đã tắt chế độ tự quay!";
    static constexpr auto busyText = "Vui lòng chờ ván kết thúc!";
    static constexpr auto leaveLaterText = MiniSubscription::leaveLaterText;
    /// The five result cards' places on the strip: column c stops on card 10c + 8.
    static constexpr int resultPlaces[5] = {8, 18, 28, 38, 48};
    static constexpr double revealAfter = 3.5, doneAfterWin = 2;

    // The popup's
    void Show() override;
    void Hide() override;
    bool isShow() const override { return m_isShow; }
    void Close() override { Close_Click(); }
    void SetJackpot(qint64 jackpot) override;
    void StartMatch(const Mini_RootData& data) override;
    void EndMatch(const Mini_RootData&) override {}
    void OnSubDone(const Mini_RootData&) override {}
    void OnAddBetDone(const Mini_RootData&) override {}
    void OnClearBetDone() override {}
    void OnTaiXiuNotifyDone(const Mini_RootData&) override {}
    void Notification(const QString&, float) override {}

    // The scene's
    Q_INVOKABLE void Spin_Click();
    Q_INVOKABLE void SetCurrentBet(qint64 bet) { m_subscription.SetCurrentBet(bet, m_isShow); }
    Q_INVOKABLE void Close_Click() { m_subscription.Close_Click(m_isSpin); }
    Q_INVOKABLE void OpenHistory();
    void Reset();
    void SpinDone(qint64 gold);
    void ShowXJackpot();

    /// The hand's name: "Đôi" for one pair, "Hai Đôi" for two, else the evaluator's.
    static QString handName(const QList<CardData>& cards);

    bool isSpin() const { return m_isSpin; }
    bool autoLeave() const { return m_subscription.autoLeave(); }
    bool autoSpin() const { return m_auto; }
    void setAutoSpin(bool on);
    qint64 currentBet() const { return m_subscription.current(); }
    double currentBetShown() const { return double(currentBet()); }
    int xJackpot() const { return m_xJackpot; }
    bool closing() const { return m_subscription.closing(); }
    /// The strip the last spin turned.
    const QList<CardData>& strip() const { return m_allCards; }

    QPointer<UIAnimation> anim;
    QPointer<SlotMachine> slotMachine;
    QPointer<NumberAddEffect> jackpotValue;
    QPointer<Effect_Jackpot> EfffectWin;

signals:
    void changed();

protected:
    void created() override;
    void started() override;
    void activated() override;

private:
    void reveal();
    void later(double seconds, std::function<void()> fn);

    bool m_isShow = false;
    bool m_isSpin = false;
    bool m_auto = false;
    MiniSubscription m_subscription{LobbyId::MINI_POKER, firstBet, [this] { emit changed(); }};
    MiniPopupHold m_host{&MiniGames::miniPoker};
    int m_xJackpot = 1;
    QList<CardData> m_allCards;
    qint64 m_gold = 0, m_win = 0;
    bool m_wonJackpot = false;
    QString m_hand;
};
