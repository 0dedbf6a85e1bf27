// The clocks of a card table that the players see: the room's countdown to
// a new match, which readies the player, the last seconds before a deal,
// which keep him at the table, and the Mậu Binh arrangement timer.
#include "IGUIM.h"

#include "BuildWarpHelper.h"
#include "CardGameManager.h"
#include "Engine.h"
#include "GameBase.h"
#include "SceneManager.h"
#include "UILogView.h"
#include "UiServices.h"
#include "WarpRequest.h"
#include "ZODIR.h"

#include <cmath>

namespace {
/// The start countdown stays this long on its last second.
constexpr Seconds lastSecondShown{0.8};
/// The server hears from the arranging player before its own idle limit.
constexpr int keepAliveAfter = 31;

QString startsIn(int seconds)
{
    return QStringLiteral("Ván mới sẽ bắt đầu sau ") + QString::number(seconds) + QStringLiteral(" giây");
}
}  // namespace

// The room countdown

void IGUIM::UpdateRoomState(CardRoomState state, int timeCountDown)
{
    IGUIM* table = IGUIM::instance();
    if (!table) {
        UILogView::Log(QStringLiteral("IGUIM: no card table is loaded for UpdateRoomState"));
        return;
    }
    table->updateRoomState(state, timeCountDown, GameBase::isOldVersion);
}

void IGUIM::updateRoomState(CardRoomState state, int timeCountDown, bool oldVersion)
{
    const LobbyId lobby = PlaceState::lobbyId();
    const bool poker = lobby == LobbyId::POKER;
    if (!roomCountdownRuns(oldVersion, lobby)) {
        if (readyText)
            readyText->setText(QString());
        return;
    }
    if (!poker && (!roomData || roomData->state == static_cast<qint32>(state)))
        return;
    engine().tweener().kill(countdownId);
    if (state != CardRoomState::WAIT) {
        if (readyText)
            readyText->setText(QString());
    } else {
        // The match is over and the table waits for the next: the collector's moment, not the deal's.
        if (SceneManager* scenes = UiServices::get().scenes)
            scenes->pace().collectWhenStill();
        const bool ownerAtStart = ZODIR::me && ZODIR::me->owner;
        // The Ba Cây stake goes once a countdown, as the player is readied.
        auto staked = std::make_shared<bool>(false);
        QPointer<IGUIM> self(this);
        tweenValue(timeCountDown, 0, Seconds(std::max(timeCountDown, 0)), [self, poker, ownerAtStart, staked](double x) {
                if (!self)
                    return;
                const int n = static_cast<int>(std::ceil(x));
                if (n == 2 && !poker) {
                    self->ReadyBtn_Click();
                    const bool baCay = self->gameManager && self->gameManager->isGame("BACAY")
                                       && PlaceState::lobbyId() == LobbyId::BACAY;
                    if (baCay && !ownerAtStart && !std::exchange(*staked, true))
                        self->BACAY_slider_value_changed();
                }
                self->showRoomCountdown(n);
            })
            .ease(QEasingCurve::Linear)
            .id(countdownId);
        // Its first value comes with the next frame: until then the text is the count's own, not the last one's.
        showRoomCountdown(std::max(timeCountDown, 0));
    }
    if (roomData)
        roomData->state = static_cast<qint32>(state);
    if (poker) {
        ShowHideSlidePoker(false);
        SetAllButtons(false, {});
    }
}

void IGUIM::showRoomCountdown(int secondsLeft)
{
    if (readyText)
        readyText->setText(secondsLeft <= 0 ? QStringLiteral("Ván mới bắt đầu") : startsIn(secondsLeft));
}

// The last seconds before a deal

void IGUIM::showCountdownEachSecond(int timeLeft)
{
    IGUIM* table = IGUIM::instance();
    if (!table || timeLeft > 5 || !table->coundownTimeStartMatch)
        return;
    PlaceState::countDownNumber = timeLeft;
    table->coundownTimeStartMatch->setVisible(true);
    if (table->coundownTimeStartMatchText)
        table->coundownTimeStartMatchText->setText(startsIn(timeLeft));
    if (timeLeft == 1) {
        table->startMatchTimer.stop();
        table->startMatchTimer = table->engine().scheduler().start(table->life(), table->hideStartCountdownAfter(lastSecondShown));
    }
}

Routine IGUIM::hideStartCountdownAfter(Seconds delay)
{
    if (delay.count() < 0)
        co_return;
    co_await wait(delay);
    hideCountdownStartMatch();
}

void IGUIM::hideCountdownStartMatch()
{
    IGUIM* table = IGUIM::instance();
    if (!table)
        return;
    if (table->coundownTimeStartMatch)
        table->coundownTimeStartMatch->setVisible(false);
    if (table->coundownTimeStartMatchText)
        table->coundownTimeStartMatchText->setText(QString());
    table->startMatchTimer.stop();
}

void IGUIM::finishOnStartMatch()
{
    PlaceState::countDownNumber = -1;
    // A new match's arrangement counts from its own start.
    if (IGUIM* table = IGUIM::instance())
        table->m_arrangementEnd = 0;
}

void IGUIM::startCountdownStopped()
{
    hideCountdownStartMatch();
    // Without a match to come, leaving must not stay refused on the last second shown.
    PlaceState::countDownNumber = -1;
}

// The Mậu Binh arrangement timer

void IGUIM::MAUBINH_KickoffCounter(bool turn, float interval, float maxInterval)
{
    IGUIM* table = IGUIM::instance();
    if (!table || (turn && isMauBinhGameStarted))
        return;
    isMauBinhGameStarted = true;
    Picture* ring = table->countdownMaubinhRing;
    if (turn) {
        if (ring) {
            ring->setVisible(true);
            ring->setFillAmount(1);
            table->tween(ring).fill(0, Seconds(maxInterval)).ease(QEasingCurve::Linear);
        }
        table->MAUBINH_startCountDown(table->countdownMaubinhText, interval);
        return;
    }
    if (ring) {
        table->engine().tweener().kill(ring);
        ring->setFillAmount(0);
        ring->setVisible(false);
    }
    if (table->countdownMaubinh)
        table->countdownMaubinh->setVisible(false);
    table->MAUBINH_stopCountDown();
}

void IGUIM::showMAUBINH_KickoffCounter()
{
    if (IGUIM* table = IGUIM::instance(); table && table->countdownMaubinh)
        table->countdownMaubinh->setVisible(true);
}

void IGUIM::MAUBINH_startCountDown(Label* text, float interval)
{
    const double now = engine().clock().time();
    // A take-back restarts the timer within the same arrangement, which still ends when it would have.
    if (m_arrangementEnd <= now)
        m_arrangementEnd = now + std::max(0.0, static_cast<double>(interval));
    CounDownHandler.stop();
    CounDownHandler = engine().scheduler().start(life(), countArrangement(text, m_arrangementEnd));
}

void IGUIM::MAUBINH_stopCountDown()
{
    isMauBinhGameStarted = false;
    CounDownHandler.stop();
    CounDownHandler = {};
}

Routine IGUIM::countArrangement(QPointer<Label> text, double end)
{
    const double begun = engine().clock().time();
    bool keptAlive = false;
    for (;;) {
        const double now = engine().clock().time();
        const double left = end - now;
        if (!keptAlive && now - begun >= keepAliveAfter) {
            keptAlive = true;
            WarpRequest::SendKeepAlive();
        }
        if (left > -1) {
            if (text)
                text->setText(QString::number(std::max(0, static_cast<int>(std::ceil(left - 1e-6)))));
        } else if (countdownMaubinh) {
            countdownMaubinh->setVisible(false);
        }
        if (left <= -arrangementGrace.count())
            break;
        // On the next whole second of the count, or of the keep-alive.
        const double toSecond = left - std::floor(left - 1e-6);
        co_await wait(Seconds(std::clamp(toSecond, 0.0, 1.0)));
    }
    // Neither the comparison nor the end came: the room's information rebuilds the table, or leaves it.
    UILogView::Log(QStringLiteral("IGUIM: the arrangement ran out with no comparison; asking the room again"));
    if (const std::shared_ptr<Room>& room = PlaceState::currentRoom)
        BuildWarpHelper::GetRoomInfo(*room, [] { UILogView::Log(QStringLiteral("GetRoomInfo is time out.")); });
    // Last: it ends this routine.
    MAUBINH_KickoffCounter(false, 0, 60);
}
