// Trên Dưới's window: its life, the stakes, the countdown and the player's presses.
#include "MiniTrenDuoi.h"

#include "BuildWarpHelper.h"
#include "ImageSheet.h"
#include "Engine.h"
#include "MiniGames.h"
#include "MiniPlayShared.h"
#include "UILogView.h"
#include "UIToast.h"

#include <QDateTime>
#include <cmath>

void MiniTrenDuoi::created()
{
    // The time in milliseconds sets this window's countdown id apart, so SetTime can stop its own
    // countdown by name.
    m_countdownId = QStringLiteral("TrenDuoiCountdown%1").arg(QDateTime::currentMSecsSinceEpoch());
    m_allCards = MiniPlayShared::deck();
    m_aces = QList<CardData>(aceSlots);
    SetTime(0);
    m_host.take(this);
}

void MiniTrenDuoi::started()
{
    // Sized again from aceSlots, which the scene can set. Each default card leaves its slot
    // covered.
    m_aces = QList<CardData>(aceSlots);
    if (slotMachine)
        slotMachine->UpdateUIByRoom(0);
    emit changed();
}

void MiniTrenDuoi::activated() { showLucky(false); }

// A delay made from a tween that changes nothing: only its completion matters. The delays share
// one id, so killing that id drops them all together. Without an engine fn is never run.
void MiniTrenDuoi::later(double seconds, std::function<void()> fn)
{
    if (!hasEngine())
        return;
    tweenValue(0, 1, Seconds(seconds), [](double) {}).id(QString::fromLatin1(MiniGames::miniGameTweenId)).onComplete(std::move(fn));
}

void MiniTrenDuoi::showLucky(bool shown)
{
    m_luckyShown = shown;
    emit changed();
}

void MiniTrenDuoi::Show()
{
    // Opening an open window must not reach Reset(), which would wipe the game in play; only the
    // subscription is confirmed.
    if (m_isShow) {
        m_subscription.confirm();
        return;
    }
    Reset();
    // The reels' strips are made with the window's first opening, not with the lobby.
    if (slotMachine)
        slotMachine->prepare();
    if (anim)
        anim->Show();
    m_isShow = true;
    emit changed();
}

// The game's fields are left as they are here; the next Show() clears them through Reset().
void MiniTrenDuoi::Hide()
{
    m_isShow = false;
    // The first stake is lit for the next opening, which the popup subscribes at it.
    m_subscription.hidden();
    if (anim)
        anim->Hide();
    if (MiniGamePopup* host = m_host.popup())
        host->setCurrentGame(LobbyId::NONE);
    emit changed();
}

// Returns the table to its state before a game. The session count, the lucky multiple and m_isSpin
// are not touched, so callers that need those changed do it themselves.
void MiniTrenDuoi::Reset()
{
    m_isStart = false;
    m_subscription.setAutoLeave(false);
    SetTime(0);
    m_txtHigh = m_txtLow = m_txtWin = QStringLiteral("0");
    m_highOn = m_lowOn = m_collectOn = false;
    m_aces = QList<CardData>(aceSlots);
    m_resultCards.clear();
    m_startShown = true;
    m_historyShown = false;
    emit changed();
}

void MiniTrenDuoi::SetJackpot(qint64 jackpot)
{
    // A jackpot of 0 is ignored, and the amount last shown stays.
    if (jackpot != 0 && jackpotValue)
        jackpotValue->FillData(jackpot, QString(), 1, true, false, false);
}

QString MiniTrenDuoi::clock(double seconds)
{
    // Parts of a second are dropped and negative times count as 0: 75.9 gives 01:15. From 100
    // minutes on the first part simply grows wider.
    const qint64 whole = std::max<qint64>(0, qint64(std::floor(seconds)));
    return QStringLiteral("%1:%2").arg(whole / 60, 2, 10, QLatin1Char('0')).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

void MiniTrenDuoi::SetTime(int time)
{
    if (time <= 0) {
        m_txtTime.clear();
        m_timeShown = false;
        emit timeChanged();
        return;
    }
    m_timeShown = true;
    // The full time is written before the engine test, so it shows even where no countdown can
    // run.
    m_txtTime = clock(time);
    emit timeChanged();
    if (!hasEngine())
        return;
    // The previous countdown has to stop first, or two tweens would write the same text in turn.
    engine().tweener().kill(m_countdownId);
    tweenValue(time, 0, Seconds(time), [this](double left) {
        const QString text = clock(left);
        // The tween reports far more often than the text changes, so the signal goes out only when
        // the shown second differs.
        if (text != m_txtTime) {
            m_txtTime = text;
            emit timeChanged();
        }
    }).ease(QEasingCurve(QEasingCurve::Linear)).id(m_countdownId);
}

bool MiniTrenDuoi::stakeOpen(qint64 bet) const
{
    if (!m_isStart)
        return true;
    // A stake of no toggle counts as the first.
    const qint64 playing = currentBet() == 10'000 || currentBet() == 100'000 ? currentBet() : firstBet;
    return bet == playing;
}

// Only sends the request: the spin and its flags begin in StartMatch(), when the draw comes.
void MiniTrenDuoi::Spin_Click()
{
    if (m_subscription.closing())
        return;
    if (m_isSpin)
        return UIToast::Show(QString::fromUtf8(busyText), UIToast::ToastType::Warning, 1);
    UIToast::ShowLoading(QString());
    BuildWarpHelper::MINI_StartMatch(
        LobbyId::MINI_CAOTHAP, [] { UILogView::Log(QStringLiteral("MINI_StartMatch is timeout!")); }, true);
}

void MiniTrenDuoi::HighLow_Click(bool isHigh)
{
    if (m_isSpin || m_subscription.closing())
        return;
    // The multiple is 0 until reveal() has counted a first draw; after that it is the one chosen
    // in DoChangeValue().
    const qint32 multiple = m_curSession <= 0 ? 0 : m_curLuckyBets;
    BuildWarpHelper::MINI_ContinueMatch(LobbyId::MINI_CAOTHAP, isHigh, multiple,
                                        [] { UILogView::Log(QStringLiteral("MINI_StartMatch is timeout!")); });
}

void MiniTrenDuoi::NewMatch_Click()
{
    if (m_subscription.closing())
        return;
    if (m_isSpin)
        return UIToast::Show(QString::fromUtf8(busyText), UIToast::ToastType::Warning, 1);
    // The stake stays the one played: the next game's toggles follow it.
    showLucky(false);
    UIToast::ShowLoading(QString());
    BuildWarpHelper::MINI_EndMatch(
        LobbyId::MINI_CAOTHAP, [] { UILogView::Log(QStringLiteral("MINI_EndMatch is timeout!")); }, false);
}

void MiniTrenDuoi::OpenHistory() { MiniPlayShared::openHistory(LobbyId::MINI_CAOTHAP); }

// One picture per slot, in slot order, so a slot with no ace still takes its place with the card's
// back.
QVariantList MiniTrenDuoi::aces() const
{
    QVariantList list;
    for (const CardData& ace : m_aces)
        list.append(picture(ace));
    return list;
}

QVariantList MiniTrenDuoi::drawn() const
{
    QVariantList list;
    for (qsizetype i = 0; i < m_resultCards.size(); ++i)
        list.append(QVariantMap{{QStringLiteral("picture"), picture(m_resultCards[i])},
                                {QStringLiteral("newest"), i == m_resultCards.size() - 1}});
    return list;
}

// Rank 0 means the back of a card. The URL is empty when there is no registry or it lacks the
// picture.
QUrl MiniTrenDuoi::picture(const CardData& card)
{
    const ImageSheet* sheet = ImageSheet::Instance();
    const QString name = card.card == 0 ? QStringLiteral("card_cover") : QStringLiteral("card_") + card.ToString();
    return sheet ? sheet->sprite(name).value_or(QUrl()) : QUrl();
}
