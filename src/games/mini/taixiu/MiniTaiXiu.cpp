// Mini Tài Xỉu's window: its life, the subscription, the replies to the
// player's bets and the match's notices.
#include "MiniTaiXiu.h"

#include "GameBase.h"
#include "LongConverter.h"
#include "MiniGames.h"
#include "UILogView.h"
#include "WarpClient.h"
#include "ZODIR.h"

#include <QRegularExpression>
#include <algorithm>

namespace {
// The room state in which no more bets are taken; entering it locks the bet buttons.
constexpr qint32 betsClosed = 1;
/// The countdown of a new match starts again this long after its notice, less this long.
constexpr double restartAfter = 3;
// Shared by the start notice, which schedules the clock's restart, and the phase change, which
// cancels it: both must use the same name.
const QString restartName = QStringLiteral("restart");

// Tells the match's own notice codes from others. Another code still passes OnTaiXiuNotifyDone
// when it names a match, and then updates only the match number, state and clock.
bool isMatchType(qint32 type)
{
    return type == MiniTaiXiu::UPDATE_INFO || type == MiniTaiXiu::START_MATCH || type == MiniTaiXiu::END_MATCH
           || type == MiniTaiXiu::UNSUBSCRIBE || type == MiniTaiXiu::PAYBACK;
}
}  // namespace

MiniTaiXiu::~MiniTaiXiu()
{
    // A newer window may have taken the pointer in created(), which overwrites it unconditionally.
    if (instance == this)
        instance = nullptr;
}

void MiniTaiXiu::created()
{
    instance = this;
    m_currentBet = limitBets;
    m_host.take(this);
}

// Puts the window back to waiting for a match. Clearing m_isWaitingNext here is what lets the next
// accepted notice close the waiting popup again.
void MiniTaiXiu::activated()
{
    m_taiOpacity = m_xiuOpacity = 1;
    m_pointShown = false;
    m_waiting = true;
    m_isWaitingNext = false;
    if (popupWaiting)
        popupWaiting->Open();
    stopDragons();
    // The history listener lives as long as the window is active; OpenPopupHistoryUser only sends
    // the request and relies on it for the rows.
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnHitoryUserPlayerTaiXiu,
                    [this](const std::shared_ptr<ModelData<QList<TXHistory>>>& reply, const auto&) {
                        if (!reply)
                            return;
                        m_historyRows.clear();
                        for (const TXHistory& line : reply->data)
                            m_historyRows.append(QVariantMap{{QStringLiteral("id"), line.id},
                                                             {QStringLiteral("time"), line.time},
                                                             {QStringLiteral("betMax"), line.betMax},
                                                             {QStringLiteral("betMin"), line.betMin},
                                                             {QStringLiteral("win"), line.win},
                                                             {QStringLiteral("result"), line.result},
                                                             {QStringLiteral("tai"), historyIsTai(line.result)}});
                        emit boardsChanged();
                    });
    emit changed();
}

void MiniTaiXiu::deactivated() { stopDragons(); }

// Adds up to three pieces, reading at most two digits of each: "2-5-6" gives 13, so Tài, and
// "1-3-6" gives 10, so Xỉu.
bool MiniTaiXiu::historyIsTai(const QString& result)
{
    // The numbers are the pieces between runs of non-digits; an empty piece counts 0.
    const QStringList pieces = result.split(QRegularExpression(QStringLiteral("[^0-9]+")));
    qint64 sum = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(3, pieces.size()); ++i)
        sum += pieces[i].left(2).toInt();
    return sum >= 11;
}

// Resets the flags without emitting changed; activated() emits it after calling this.
void MiniTaiXiu::stopDragons()
{
    m_fire = m_ice = false;
    m_particles = -1;
    for (ControlEffectDragon* dragon : {dragonLeft.data(), dragonRight.data()})
        if (dragon)
            dragon->StopParticleSystem();
}

void MiniTaiXiu::Show()
{
    if (anim)
        anim->Show();
    m_isShow = true;
    emit changed();
}

void MiniTaiXiu::Hide()
{
    if (anim)
        anim->Hide();
    m_isShow = false;
    emit changed();
}

void MiniTaiXiu::restartClock(double seconds)
{
    if (batdia)
        batdia->SetTime(seconds);
}

// Schedules a named step, with a negative delay raised to 0. Without an engine the step is
// dropped, not run at once.
void MiniTaiXiu::later(const QString& name, double seconds, std::function<void()> fn)
{
    if (!hasEngine())
        return;
    invoke(name, Seconds(std::max(0.0, seconds)), std::move(fn));
}

qint64 MiniTaiXiu::gold() const { return ZODIR::me ? ZODIR::me->gold : 0; }

// Takes the whole table from the subscription reply. A missing history becomes an empty list, and
// the latest result is its last entry, or a default one when there is none. A match id of 0 leaves
// the label as it was.
void MiniTaiXiu::OnSubDone(const Mini_RootData& data)
{
    UILogView::Log(QStringLiteral("---------->OnsubDone callback.. "));
    m_history = data.history.value_or(QList<HistoryBase>());
    userTai = data.room.maxCount;
    userXiu = data.room.minCount;
    allBetTai = data.room.maxBet;
    allBetXiu = data.room.minBet;
    if (data.matchId != 0)
        m_matchText = QStringLiteral("#%1").arg(data.matchId);
    restartClock(data.room.timeCountDown);
    m_state = data.room.state;
    m_result = m_history.isEmpty() ? HistoryBase() : m_history.last();
    ChangeText(true);
    m_isSub = true;
    emit changed();
}

// The reply carries the player's and the pot's new totals, so they are assigned, not added, and a
// repeated reply changes nothing. Clearing the pending bet afterwards keeps a confirmed amount
// from being submitted again.
void MiniTaiXiu::OnAddBetDone(const Mini_RootData& data)
{
    if (data.pot == potTai) {
        m_myBetTai = data.total;
        allBetTai = data.totalPot;
        m_taiBeted = data.total;
    } else if (data.pot == potXiu) {
        m_myBetXiu = data.total;
        allBetXiu = data.totalPot;
        m_xiuBeted = data.total;
    }
    ChangeText(true);
}

void MiniTaiXiu::OnClearBetDone()
{
    m_myBetTai = m_myBetXiu = 0;
    ChangeText(true);
}

// True also drops the pending, unconfirmed bet; false only refreshes the display, so a bet being
// built survives the regular updates.
void MiniTaiXiu::ChangeText(bool isClearBet)
{
    if (isClearBet)
        ClearBet();
    emit changed();
}

// True unlocks the bet buttons. It emits nothing, so the caller must emit changed afterwards.
void MiniTaiXiu::ChangeStatusBtAddGold(bool value) { m_betsLocked = !value; }

// Runs one match notice through the window: first the waiting popup, match number, state and
// clock, then the work of its type. The single changed at the end publishes the fields set on the
// way.
void MiniTaiXiu::OnTaiXiuNotifyDone(const Mini_RootData& data)
{
    // A headline shares the notice's code; it names no match and is not this window's.
    if (!isMatchType(data.type) && data.matchId == 0)
        return;
    // Only the first accepted notice after activation closes the waiting popup.
    if (!m_isWaitingNext) {
        m_waiting = false;
        m_isWaitingNext = true;
        if (popupWaiting)
            popupWaiting->Close();
    }
    m_dataRoot = data;
    m_matchText = QStringLiteral("#%1").arg(data.matchId);
    bool changedState = false;
    if (data.room.chipType == chipType) {
        // Compared before m_state is overwritten below; the other way round no phase change would
        // ever be seen.
        changedState = m_state != data.room.state;
        if (changedState) {
            // A new phase's own clock: a restart still waiting from a match's start would be the wrong one.
            if (hasEngine())
                cancelInvoke(restartName);
            restartClock(data.room.timeCountDown);
        }
        m_state = data.room.state;
    }
    switch (data.type) {
    case UPDATE_INFO:
        m_status = Update_infor;
        m_isFinish = false;
        m_particles = -1;
        allBetXiu = data.room.minBet;
        allBetTai = data.room.maxBet;
        userTai = data.room.maxCount;
        userXiu = data.room.minCount;
        m_pointShown = false;
        // While the betting-closed icon shows, an ordinary update must not unlock the bet buttons.
        if (!canCua())
            ChangeStatusBtAddGold(true);
        m_coverShown = false;
        ChangeText(false);
        // Runs once, on the update that brings the closed state; later updates in the same phase
        // skip it. Amounts not yet submitted are dropped here, while confirmed bets stay.
        if (m_state == betsClosed && changedState) {
            m_pendingTai.reset();
            m_pendingXiu.reset();
            ChangeStatusBtAddGold(false);
            m_status = Door_scale;
            m_canCua = true;
            if (effects)
                effects->statusCanCua();
            if (m_isShow)
                Notification(QString::fromUtf8(closedText), 3);
        }
        break;
    case START_MATCH: {
        m_status = Start_Math;
        m_particles = -1;
        m_fire = m_ice = false;
        m_taiOpacity = m_xiuOpacity = 1;
        ChangeStatusBtAddGold(true);
        m_moneyBets = 0;
        allBetXiu = allBetTai = 0;
        m_taiBeted = m_xiuBeted = 0;
        m_isFinish = false;
        ChangeText(true);
        m_pointShown = false;
        m_coverShown = false;
        // The clock shows 0 for three seconds, then starts with the time that is left: a countdown
        // of 50 resumes at 47. A phase change before that cancels the restart.
        restartClock(0);
        m_canCua = false;
        m_diceShown = false;
        if (effects)
            effects->statusBatDau();
        const double rest = data.room.timeCountDown - restartAfter;
        later(restartName, restartAfter, [this, rest] { restartClock(rest); });
        break;
    }
    case END_MATCH:
        m_status = End_Math;
        // Only these totals go at the result. m_taiBeted and m_xiuBeted stay until the next start,
        // and Close_Click reads them to decide whether to unsubscribe.
        m_myBetXiu = m_myBetTai = 0;
        userTai = userXiu = 0;
        m_pendingTai.reset();
        m_pendingXiu.reset();
        m_canCua = false;
        ChangeStatusBtAddGold(false);
        if (batdia)
            batdia->SetVis(data.vi.faces);
        m_diceShown = true;
        if (effects)
            effects->statusKetQua(m_isOpenNan);
        FillDataResult();
        // A result without the balance leaves the player's as it was; one of 0 is his.
        if (data.chip && ZODIR::me)
            ZODIR::me->gold = *data.chip;
        // With the squeeze on, the cover hides the dice and ShowResult is due three seconds before
        // the countdown ends: 12 seconds in for a countdown of 15. The fresh number in the name
        // keeps this wait apart from other matches' steps. Without the squeeze the end sequence
        // starts directly.
        if (m_isOpenNan) {
            m_coverShown = true;
            later(QStringLiteral("squeeze%1").arg(++m_sequence), data.room.timeCountDown - restartAfter,
                  [this] { ShowResult(); });
        } else {
            EndMatch(1.5, data.chipChange, data.vi.point);
        }
        break;
    // Releases the popup's current game and marks the window unsubscribed before any result is
    // played out.
    case UNSUBSCRIBE:
        m_coverShown = false;
        if (MiniGamePopup* host = m_host.popup())
            host->setCurrentGame(LobbyId::NONE);
        m_isSub = false;
        // A leave carries no dice: there is no result to play out.
        if (!data.vi.faces.isEmpty())
            ShowResult();
        break;
    case PAYBACK:
        // A payback is the amount returned, not a new total, so it is subtracted from both figures
        // of its side: 50,000 with 20,000 returned leaves 30,000. Pot 0 is Xỉu and any other value
        // counts as Tài.
        if (data.pot != 0) {
            m_myBetTai -= data.payback;
            m_taiBeted -= data.payback;
        } else {
            m_myBetXiu -= data.payback;
            m_xiuBeted -= data.payback;
        }
        ChangeText(true);
        if (m_isShow)
            Notification(QStringLiteral("Hoàn trả ") + LongConverter::ToFull(data.payback) + QLatin1Char(' ')
                             + GameBase::MONEY_CASH.name + QLatin1Char(' '),
                         4);
        break;
    default: break;
    }
    emit changed();
}

// Shows a message for the given seconds. A bound hide object does the timing and reports back
// through gone; without one the window runs its own timer, and without an engine the notice stays
// up.
void MiniTaiXiu::Notification(const QString& mess, float time)
{
    m_notice = mess;
    m_noticeShown = true;
    emit noticeChanged();
    // The latest notice's wait replaces any earlier one's, so that it stays its own time.
    if (hideNotificaitonTaiXiu) {
        hideNotificaitonTaiXiu->Hide(time);
        return;
    }
    if (!hasEngine())
        return;
    cancelInvoke(QStringLiteral("notice"));
    invoke(QStringLiteral("notice"), Seconds(time), [this] {
        m_noticeShown = false;
        emit noticeChanged();
    });
}

void MiniTaiXiu::setHideNotice(HideNotificaitonTaiXiu* hide)
{
    // Drops the old object's connections first, so that its late gone cannot hide a notice the new
    // one is timing.
    if (hideNotificaitonTaiXiu)
        disconnect(hideNotificaitonTaiXiu, nullptr, this, nullptr);
    hideNotificaitonTaiXiu = hide;
    if (hide)
        connect(hide, &HideNotificaitonTaiXiu::gone, this, [this] {
            m_noticeShown = false;
            emit noticeChanged();
        });
}
