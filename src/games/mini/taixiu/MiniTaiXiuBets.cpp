// Mini Tài Xỉu's bets as the player builds them: the stake, the pending
// amount on one side, its confirmation, the close and the two boards.
#include "MiniTaiXiu.h"

#include "AppUtils.h"
#include "CheckedCoins.h"
#include "MiniGames.h"
#include "RequestRecords.h"
#include "UILogView.h"
#include "WarpClient.h"
#include "WarpRequest.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {
// Seconds a refused bet's notice stays up.
constexpr double wrongBetNotice = 0.6;
constexpr Seconds submitLockedFor = 1500ms;

// Keeps stakes within 0 and the 32-bit limit, which the cast in SubmitBets depends on.
qint64 clampBet(qint64 amount) { return std::clamp<qint64>(amount, 0, MiniTaiXiu::largestBet); }
}  // namespace

// A pending amount of 0 is still shown as a number; only an unset side shows the prompt to bet.
QString MiniTaiXiu::pendingLabel(qint32 pot) const
{
    const std::optional<qint64>& pending = pot == potTai ? m_pendingTai : m_pendingXiu;
    return pending ? AppUtils::FormatStringByComma(*pending) : QString::fromUtf8(pendingText);
}

QString MiniTaiXiu::taiBetedText() const { return AppUtils::FormatStringByComma(m_taiBeted); }
QString MiniTaiXiu::xiuBetedText() const { return AppUtils::FormatStringByComma(m_xiuBeted); }
QString MiniTaiXiu::allBetTaiText() const { return AppUtils::FormatStringByComma(allBetTai); }
QString MiniTaiXiu::allBetXiuText() const { return AppUtils::FormatStringByComma(allBetXiu); }

// The only setter that also stores the toggle's stake. All-in and typed amounts leave it alone, so
// ChangeBets can bring it back.
void MiniTaiXiu::SetCurrentBet(qint64 bet)
{
    m_currentBet = m_toggleBet = clampBet(bet);
    emit changed();
}

void MiniTaiXiu::SetAllIn()
{
    // A bet request carries 32 bits: more gold than that stakes what it holds.
    m_currentBet = clampBet(gold());
    emit changed();
}

void MiniTaiXiu::SetBetsInput(const QString& text)
{
    // Empty text zeroes the amount to submit but keeps the stake. Text that is no number, or is
    // too long for 64 bits, makes the stake 0, as does a negative one.
    if (text.isEmpty()) {
        m_moneyBets = 0;
        m_moneyAddUser = -1;
    } else {
        bool ok = false;
        const qint64 amount = text.toLongLong(&ok);
        m_currentBet = ok ? clampBet(amount) : 0;
    }
    emit changed();
}

void MiniTaiXiu::ChangeBets()
{
    // Index 1 is the toggles and 0 the amount field. Going to the field keeps the current stake
    // until something is typed.
    if (m_betsIndex == 0) {
        m_betsIndex = 1;
        m_currentBet = m_toggleBet;
    } else {
        m_betsIndex = 0;
    }
    emit changed();
}

// Adds the stake to one side's pending amount. The gold is compared with the amount before adding:
// with 5,500 gold and 5,000 pending, a stake of 1,000 still makes 6,000, and the next tap is
// refused.
void MiniTaiXiu::AddBet(int pot)
{
    if (pot != potTai && pot != potXiu)
        return;
    const qint64 mine = (pot == potTai ? m_pendingTai : m_pendingXiu).value_or(0);
    const qint64 other = (pot == potTai ? m_pendingXiu : m_pendingTai).value_or(0);
    // One side at a time; and a pending amount already past the gold takes no more.
    if (other == 0 && gold() >= mine) {
        // A sum that cannot be computed counts as the largest bet, and the clamp caps the rest.
        m_moneyBets = clampBet(CheckedCoins::add(mine, m_currentBet).value_or(largestBet));
        (pot == potTai ? m_pendingTai : m_pendingXiu) = m_moneyBets;
        m_potIndex = pot;
    }
    // Now 0 or more, which tells SubmitBets that a side was tapped; -1 means none was.
    m_moneyAddUser = other;
    emit changed();
}

void MiniTaiXiu::ClearBet()
{
    m_moneyBets = 0;
    m_moneyAddUser = -1;
    m_pendingTai.reset();
    m_pendingXiu.reset();
    emit changed();
}

// Sends the pending amount when it reaches the minimum. The pending bet stays until OnAddBetDone
// confirms it. A smaller amount is refused with a notice and a short lock.
void MiniTaiXiu::SubmitBets()
{
    if (m_moneyBets >= limitBets) {
        taixiuRequest request;
        request.type = 214;
        request.bet = static_cast<qint32>(m_moneyBets);
        request.pot = m_potIndex;
        WarpRequest::TaiXiuRequest(request);
        return;
    }
    // Nothing pending and no side tapped asks for a side; anything else below the minimum, such as
    // 500, names the 1,000 needed.
    if (m_moneyBets <= 0 && m_moneyAddUser == -1)
        Notification(QString::fromUtf8(noSideText), wrongBetNotice);
    else
        Notification(QString::fromUtf8(minimumText).arg(AppUtils::FormatStringByComma(limitBets)), wrongBetNotice);
    m_submitLocked = true;
    emit changed();
    if (!hasEngine())
        return;
    invoke(QStringLiteral("submitLocked"), submitLockedFor, [this] {
        m_submitLocked = false;
        // If betting closed during the lock, the bet buttons are locked again as the submit button
        // comes back.
        if (m_status == Door_scale)
            ChangeStatusBtAddGold(false);
        emit changed();
    });
}

void MiniTaiXiu::Close_Click()
{
    UILogView::Log(QStringLiteral("Close_Click called"));
    m_isShow = false;
    if (anim)
        anim->setVisible(false);
    // The popup is freed even when the subscription stays, so the player can leave the window with
    // a bet running.
    if (MiniGamePopup* host = m_host.popup())
        host->setCurrentGame(LobbyId::NONE);
    // With a confirmed bet on the table the player stays subscribed, to hear its result.
    if (m_taiBeted <= 0 && m_xiuBeted <= 0)
        WarpRequest::TaiXiuUnsubscribe();
    emit changed();
}

// The choice is read when the result arrives, so it must be switched on before then for that
// match's dice to be covered.
void MiniTaiXiu::ButtonAnima_Nan()
{
    m_isOpenNan = !m_isOpenNan;
    emit changed();
}

void MiniTaiXiu::OpenPopupHistoryUser()
{
    // Empties the board at once, so that old rows do not show while the reply is on its way.
    m_historyRows.clear();
    emit boardsChanged();
    WarpRequest::GetHistoryUserPlayerTaiXiu();
}

void MiniTaiXiu::OpenPopupTopUser()
{
    // Listens before asking, so the reply cannot be missed. The old rows stay until it comes and
    // are then replaced whole.
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnListTopWinerTaiXiuDone,
                    [this](const std::shared_ptr<ListTopWinTaiXiu<ItemTopWinTaiXiu>>& reply, const auto&) {
                        if (!reply)
                            return;
                        m_topRows.clear();
                        for (const ItemTopWinTaiXiu& row : reply->data)
                            m_topRows.append(QVariantMap{{QStringLiteral("index"), row.index},
                                                         {QStringLiteral("name"), row.name},
                                                         {QStringLiteral("win"), AppUtils::FormatStringByComma(row.win_amount)}});
                        emit boardsChanged();
                    });
    WarpRequest::GetListTopUserTaiXiu();
}
