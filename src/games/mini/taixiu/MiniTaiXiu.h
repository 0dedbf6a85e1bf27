#pragma once
#include "BatDiaTaiXiu.h"
#include "Component.h"
#include "EffectManagerTaiXiu.h"
#include "MiniGameWindow.h"
#include "MiniGames.h"
#include "MiniPopupHold.h"
#include "TaiXiuSceneParts.h"
#include "UIAnimation.h"

#include <QPointer>
#include <QVariantList>
#include <optional>

/// Mini Tài Xỉu's floating window: the match number and its countdown on the
/// bowl, both sides' totals and player counts, the player's pending and
/// confirmed bets, the last 20 results as a strip of dots, the end of a match
/// played out in timed steps, and the squeeze, in which the player drags the
/// bowl's cover off the dice. Its figures are the server's; what the player
/// has not yet confirmed is kept here, never read back from the screen.
class MiniTaiXiu : public Component, public MiniGameWindow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIAnimation* anim MEMBER anim)
    Q_PROPERTY(BatDiaTaiXiu* batdia MEMBER batdia)
    Q_PROPERTY(EffectManagerTaiXiu* effects MEMBER effects)
    Q_PROPERTY(ControlEffectDragon* dragonLeft MEMBER dragonLeft)
    Q_PROPERTY(ControlEffectDragon* dragonRight MEMBER dragonRight)
    Q_PROPERTY(ControlNotificationWaiting* popupWaiting MEMBER popupWaiting)
    Q_PROPERTY(HideNotificaitonTaiXiu* hideNotificaitonTaiXiu READ hideNotice WRITE setHideNotice)
    Q_PROPERTY(bool shown READ isShow NOTIFY changed)
    Q_PROPERTY(QString matchText READ matchText NOTIFY changed)
    Q_PROPERTY(qint64 allBetTai MEMBER allBetTai NOTIFY changed)
    Q_PROPERTY(qint64 allBetXiu MEMBER allBetXiu NOTIFY changed)
    Q_PROPERTY(QString allBetTaiText READ allBetTaiText NOTIFY changed)
    Q_PROPERTY(QString allBetXiuText READ allBetXiuText NOTIFY changed)
    Q_PROPERTY(int userTai MEMBER userTai NOTIFY changed)
    Q_PROPERTY(int userXiu MEMBER userXiu NOTIFY changed)
    Q_PROPERTY(QString taiPending READ taiPending NOTIFY changed)
    Q_PROPERTY(QString xiuPending READ xiuPending NOTIFY changed)
    Q_PROPERTY(QString taiBeted READ taiBetedText NOTIFY changed)
    Q_PROPERTY(QString xiuBeted READ xiuBetedText NOTIFY changed)
    Q_PROPERTY(qint64 currentBet READ currentBetValue NOTIFY changed)
    /// The stake as the amount field shows it.
    Q_PROPERTY(QString stakeText READ stakeText NOTIFY changed)
    Q_PROPERTY(bool betsLocked READ betsLocked NOTIFY changed)
    Q_PROPERTY(bool submitLocked READ submitLocked NOTIFY changed)
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY noticeChanged)
    Q_PROPERTY(bool noticeShown READ noticeShown NOTIFY noticeChanged)
    Q_PROPERTY(bool waitingShown READ waitingShown NOTIFY changed)
    Q_PROPERTY(QString sideName READ sideName NOTIFY changed)
    Q_PROPERTY(double taiOpacity READ taiOpacity NOTIFY changed)
    Q_PROPERTY(double xiuOpacity READ xiuOpacity NOTIFY changed)
    Q_PROPERTY(bool fire READ fire NOTIFY changed)
    Q_PROPERTY(bool ice READ ice NOTIFY changed)
    Q_PROPERTY(int particles READ particles NOTIFY changed)
    Q_PROPERTY(bool pointShown READ pointShown NOTIFY changed)
    Q_PROPERTY(int point READ point NOTIFY changed)
    Q_PROPERTY(bool diceShown READ diceShown NOTIFY changed)
    Q_PROPERTY(bool isOpenNan READ isOpenNan NOTIFY changed)
    Q_PROPERTY(bool coverShown READ coverShown NOTIFY changed)
    Q_PROPERTY(bool canCua READ canCua NOTIFY changed)
    /// The strip's dots, oldest first: true for Tài.
    Q_PROPERTY(QVariantList dots READ dots NOTIFY changed)
    Q_PROPERTY(int betsIndex READ betsIndex NOTIFY changed)
    Q_PROPERTY(QVariantList historyRows READ historyRows NOTIFY boardsChanged)
    Q_PROPERTY(QVariantList topRows READ topRows NOTIFY boardsChanged)

public:
    using Component::Component;
    ~MiniTaiXiu() override;

    enum statusTaiXiu { Start_Math = 0, Update_infor = 1, Door_scale = 2, End_Math = 3 };
    Q_ENUM(statusTaiXiu)
    enum TaiXiuNotifyType { UPDATE_INFO = 1, START_MATCH = 2, END_MATCH = 3, UNSUBSCRIBE = 6, PAYBACK = 7 };
    /// Pots: 1 Tài, 0 Xỉu.
    static constexpr qint32 potTai = 1, potXiu = 0;
    static constexpr qint64 limitBets = 1000;
    static constexpr qint32 chipType = 1;
    /// The most a bet request carries.
    static constexpr qint64 largestBet = 2'147'483'647;
    static constexpr qsizetype historyKept = 20;

    static constexpr auto pendingText = "Đặt cửa";
    static constexpr auto closedText = "Ngừng nhận cược và cân cửa";
    static constexpr auto noSideText = "Bạn chưa chọn cửa đặt!";
    static constexpr auto minimumText = "Số xu tối thiểu để đặt là %1 Xu!";
    static constexpr auto nextMatchText = "Đang bắt đầu ván mới";
    static constexpr auto wonText = "Bạn đã thắng!";
    static constexpr auto lostText = "Bạn đã thua!";

    static inline MiniTaiXiu* instance = nullptr;

    // The popup's
    void Show() override;
    void Hide() override;
    bool isShow() const override { return m_isShow; }
    void Close() override { Close_Click(); }
    void SetJackpot(qint64) override {}
    void StartMatch(const Mini_RootData&) override {}
    void EndMatch(const Mini_RootData&) override {}
    void OnSubDone(const Mini_RootData& data) override;
    void OnAddBetDone(const Mini_RootData& data) override;
    void OnClearBetDone() override;
    void OnTaiXiuNotifyDone(const Mini_RootData& data) override;
    void Notification(const QString& mess, float time) override;

    // The scene's
    Q_INVOKABLE void AddBet(int pot);
    Q_INVOKABLE void SubmitBets();
    Q_INVOKABLE void SetCurrentBet(qint64 bet);
    Q_INVOKABLE void SetAllIn();
    /// The amount field's text: digits only make the stake; an empty one clears the pending bet.
    Q_INVOKABLE void SetBetsInput(const QString& text);
    Q_INVOKABLE void ChangeBets();
    Q_INVOKABLE void ClearBet();
    Q_INVOKABLE void Close_Click();
    Q_INVOKABLE void ButtonAnima_Nan();
    Q_INVOKABLE void OpenPopupHistoryUser();
    Q_INVOKABLE void OpenPopupTopUser();
    /// The squeeze: the cover left the bowl, or its wait ran out; once a match.
    Q_INVOKABLE void ShowResult();
    void FillDataResult();
    /// A history line's side: the sum of the first three numbers in its result is 11 or more.
    static bool historyIsTai(const QString& result);

    statusTaiXiu status() const { return m_status; }
    qint32 state() const { return m_state; }
    qint64 moneyBets() const { return m_moneyBets; }
    qint32 potIndex() const { return m_potIndex; }
    qint64 moneyAddUser() const { return m_moneyAddUser; }
    qint64 currentBetValue() const { return m_currentBet; }
    QString stakeText() const { return QString::number(m_currentBet); }
    qint64 myBetTai() const { return m_myBetTai; }
    qint64 myBetXiu() const { return m_myBetXiu; }
    bool isSub() const { return m_isSub; }
    bool isFinish() const { return m_isFinish; }
    bool isOpenNan() const { return m_isOpenNan; }
    const QList<HistoryBase>& history() const { return m_history; }
    const HistoryBase& result() const { return m_result; }

    QString matchText() const { return m_matchText; }
    QString taiPending() const { return pendingLabel(potTai); }
    QString xiuPending() const { return pendingLabel(potXiu); }
    QString taiBetedText() const;
    QString allBetTaiText() const;
    QString allBetXiuText() const;
    QString xiuBetedText() const;
    bool betsLocked() const { return m_betsLocked; }
    bool submitLocked() const { return m_submitLocked; }
    QString noticeText() const { return m_notice; }
    bool noticeShown() const { return m_noticeShown; }
    bool waitingShown() const { return m_waiting; }
    QString sideName() const { return m_sideName; }
    double taiOpacity() const { return m_taiOpacity; }
    double xiuOpacity() const { return m_xiuOpacity; }
    bool fire() const { return m_fire; }
    bool ice() const { return m_ice; }
    /// The side whose particles play: 1 Tài, 0 Xỉu, -1 none.
    int particles() const { return m_particles; }
    bool pointShown() const { return m_pointShown; }
    int point() const { return batdia ? batdia->getPoint() : m_result.point; }
    bool diceShown() const { return effects ? effects->vi() : m_diceShown; }
    bool coverShown() const { return m_coverShown; }
    /// Betting closed: the effects' icon, which keeps the bet buttons locked while it shows.
    bool canCua() const { return effects ? effects->iconCancua() : m_canCua; }
    QVariantList dots() const;
    int betsIndex() const { return m_betsIndex; }
    QVariantList historyRows() const { return m_historyRows; }
    QVariantList topRows() const { return m_topRows; }

    QPointer<UIAnimation> anim;
    QPointer<BatDiaTaiXiu> batdia;
    QPointer<EffectManagerTaiXiu> effects;
    /// Fire over Tài, ice over Xỉu.
    QPointer<ControlEffectDragon> dragonLeft, dragonRight;
    QPointer<ControlNotificationWaiting> popupWaiting;
    QPointer<HideNotificaitonTaiXiu> hideNotificaitonTaiXiu;
    void setHideNotice(HideNotificaitonTaiXiu* hide);
    HideNotificaitonTaiXiu* hideNotice() const { return hideNotificaitonTaiXiu; }

signals:
    void changed();
    void noticeChanged();
    void boardsChanged();

protected:
    void created() override;
    void activated() override;
    void deactivated() override;

private:
    QString pendingLabel(qint32 pot) const;
    void ChangeText(bool isClearBet);
    void ChangeStatusBtAddGold(bool value);
    void stopDragons();
    void restartClock(double seconds);
    void EndMatch(double time, qint64 winCash, qint32 point);
    void floatTexts(qint64 winCash);
    void later(const QString& name, double seconds, std::function<void()> fn);
    qint64 gold() const;

    MiniPopupHold m_host{&MiniGames::miniTaiXiu};
    bool m_isShow = false;
    bool m_isSub = false;
    bool m_isFinish = false;
    bool m_isOpenNan = false;
    bool m_isWaitingNext = false;
    statusTaiXiu m_status = Start_Math;
    qint32 m_state = 0;
    qint64 m_currentBet = limitBets;
    /// The stake of the toggle last chosen, current again when the toggles come back.
    qint64 m_toggleBet = limitBets;
    qint64 m_moneyBets = 0;
    qint32 m_potIndex = 0;
    qint64 m_moneyAddUser = -1;
    /// What is pending on each side, in place of the labels the scene shows.
    std::optional<qint64> m_pendingTai, m_pendingXiu;
    qint64 m_myBetTai = 0, m_myBetXiu = 0;
    qint64 m_taiBeted = 0, m_xiuBeted = 0;
    qint64 allBetTai = 0, allBetXiu = 0;
    int userTai = 0, userXiu = 0;
    QList<HistoryBase> m_history;
    HistoryBase m_result;
    std::optional<Mini_RootData> m_dataRoot;
    /// The toggles show first, so the first switch brings the amount field.
    int m_betsIndex = 1;
    QString m_matchText = QStringLiteral("#");
    bool m_betsLocked = false, m_submitLocked = false;
    QString m_notice;
    bool m_noticeShown = false;
    bool m_waiting = true;
    QString m_sideName;
    double m_taiOpacity = 1, m_xiuOpacity = 1;
    bool m_fire = false, m_ice = false;
    int m_particles = -1;
    bool m_pointShown = false, m_diceShown = false, m_coverShown = false, m_canCua = false;
    QVariantList m_historyRows, m_topRows;
    /// Names the end sequences apart, so that one match's steps never cancel another's.
    int m_sequence = 0;
};
