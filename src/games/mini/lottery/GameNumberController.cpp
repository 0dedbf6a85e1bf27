// The lottery panel's life and its bets: the kinds, the grids, the stake and
// the confirmed bet.
#include "GameNumberController.h"

#include "BuildWarpHelper.h"
#include "GameBase.h"
#include "PopupManager.h"
#include "PopupMessenger.h"
#include "RequestRecords.h"
#include "UIAnimation.h"
#include "UILogView.h"
#include "UIToast.h"
#include "UtilsGameSystem.h"
#include "WarpRequest.h"
#include "ZODIR.h"
#include "widgets/InputField.h"

#include <QLoggingCategory>
#include <limits>

namespace {
Q_LOGGING_CATEGORY(lcLottery, "halvex.lottery")

const char* const RuleWin[] = {
    "Đánh 2 số cuối của giải đặc biệt, vì dụ: giải đặc biệt 567890, nếu bạn đánh 90 thì trúng. Tỉ lệ 1 ăn 90",
    "Đánh 2 số cuối của tất cả các dãy nếu về thì bạn trúng, nếu về 2 lần thì bạn được 2*3.5=x7 về N lần thì bạn được "
    "N*3,5. Gồm các số từ 00 đến 99.",
    "",
    "",
    "",
    "Đánh số đầu của 2 số cuối giải đặc biệt, ví dụ: giải đặc biệt 456789, nếu bạn đánh số 8 thì trúng. Tỉ lệ 1 ăn 8",
    "Đánh số cuối của 2 số cuối giải đặc biệt, ví dụ: giải đặc biệt 456789, nếu bạn đánh số 9 thì trúng. Tỉ lệ 1 ăn 8",
};
// Indexed by how many numbers the bet joins, from 2 to 4, so the first two places stay empty.
const char* const RuleXienWin[] = {"", "", "Tỉ lệ trúng xiên 2 là 1 ăn 9", "Tỉ lệ trúng xiên 3 là 1 ăn 35",
                                   "Tỉ lệ trúng xiên 4 là 1 ăn 90"};

void toast(const char* text) { UIToast::ShowNotification(QString::fromUtf8(text)); }

// Takes out the group marks a formatted stake carries, so "8.000" becomes "8000". Any other
// character stays and makes the later conversion fail.
QString digitsOf(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('.'));
    text.remove(QLatin1Char(','));
    return text;
}
}  // namespace

void GameNumberController::created()
{
    s_instance = this;
    LotteryPanel::instance = this;
}

void GameNumberController::destroying()
{
    // The newest panel holds both pointers, so the end of an older one must not clear them.
    if (s_instance == this)
        s_instance = nullptr;
    if (LotteryPanel::instance == this)
        LotteryPanel::instance = nullptr;
}

void GameNumberController::started()
{
    currentDayView = QDate::currentDate();
    writeDays();
    OnClickSellectBet(curBetType);
    askResults();
}

void GameNumberController::activated()
{
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnLotteryRoom, [this](const QList<LotteryHistory>& results) { OnServerResponse(results); });
    start(letGoOfScreensBeneath());
    DisplayPlayerInfo();
}

Routine GameNumberController::letGoOfScreensBeneath()
{
    // The panel stands in place of the table, the room list it came through and the lobby list.
    // A screen still coming in refuses to go, so each is let go of once it stands.
    ZODIR* shell = ZODIR::instance();
    if (!shell)
        co_return;
    // The guarded pointers turn null if a screen is destroyed during the waits below, which is why
    // each is tested again after its wait.
    const QList<QPointer<UIAnimation>> beneath{shell->inGameCanvas, shell->mainRoomsCanvas, shell->mainLobiesCanvas};
    for (const QPointer<UIAnimation>& screen : beneath) {
        // A screen that is gone counts as settled, or the routine would wait on it for ever.
        const auto settled = [screen] { return !screen || screen->state() != UIAnimation::State::IsAnimation; };
        co_await waitUntil(settled);
        if (screen && screen->isVisible() && screen->state() == UIAnimation::State::IsShow)
            screen->Hide();
    }
}

void GameNumberController::ShowGame()
{
    if (!animPanel)
        return;
    // The bet page and the cleared grids are set from the callback handed to Show, so every
    // showing through here starts with no numbers and no stake.
    animPanel->Show({}, [this] {
        ShowBetNumberKind();
        ResetAll();
    });
}

void GameNumberController::HideGame()
{
    if (animPanel)
        animPanel->Hide();
}

void GameNumberController::OnBackClick()
{
    ZODIR::GoBack();
    // With no panel to animate the lobby is asked for directly; otherwise that step is handed to
    // Hide as its callback.
    if (!animPanel)
        return ZODIR::BackToLobies();
    animPanel->Hide([] { ZODIR::BackToLobies(); });
}

void GameNumberController::ShowBetNumberKind()
{
    // The exchange sets the page and gives back the old value, so the signal goes out only when
    // the page really changes.
    if (std::exchange(m_resultPage, false))
        emit pageChanged();
}

void GameNumberController::ShowResultPage()
{
    if (!std::exchange(m_resultPage, true))
        emit pageChanged();
    setCurrentDay(QDate::currentDate());
    // A draw made while the panel stood open shows: the results are asked again.
    askResults();
}

void GameNumberController::askResults()
{
    BuildWarpHelper::SLOT_GetRoomResult([] { UILogView::Log(QStringLiteral("LOTTERY_GetSlotHistory LOTTERY is time out!")); });
}

void GameNumberController::OnClickSellectBet(int kind)
{
    // Only the four main kinds are taken here. The size of a Xiên and the choice of Đuôi are kept
    // apart, in curXienType and curDauDuoi.
    if (kind != De && kind != Lo && kind != Xien && kind != Dau)
        return;
    curBetType = kind;
    // Xiên opens on two numbers, Đầu and Đuôi on Đầu; the grids keep what was chosen.
    if (kind == Xien)
        curXienType = Xien2;
    if (kind == Dau)
        curDauDuoi = Dau;
    emit kindChanged();
}

void GameNumberController::OnClickSellectXienType(int type)
{
    if (type < Xien2 || type > Xien4)
        return;
    curXienType = type;
    emit kindChanged();
}

void GameNumberController::OnClickSellectDauDuoi(int kind)
{
    if (kind != Dau && kind != Duoi)
        return;
    curDauDuoi = kind;
    emit kindChanged();
}

QString GameNumberController::ruleText() const
{
    if (curBetType == Xien)
        return QString::fromUtf8(RuleXienWin[curXienType]);
    // Đầu and Đuôi share one kind, so their rule is picked by curDauDuoi. The empty places of
    // RuleWin belong to Xiên, which has returned above.
    return QString::fromUtf8(RuleWin[curBetType == Dau ? curDauDuoi : curBetType]);
}

QString GameNumberController::TextNameBetType(int betType)
{
    static const char* const names[] = {"Đề", "Lô", "Xiên 2", "Xiên 3", "Xiên 4", "Đầu", "Đuôi"};
    return betType >= 0 && betType < 7 ? QString::fromUtf8(names[betType]) : QString();
}

QList<bool>& GameNumberController::grid(int which)
{
    if (which == LstNumberLo)
        return m_lo;
    if (which == LstNumberDauDuoi)
        return m_dauDuoi;
    // Any other value lands on one of the four Xiên grids through the clamp, so isOn and toggle
    // check the range before they call.
    return m_xien[std::clamp(which - LstNumberXien, 0, 3)];
}

const QList<bool>& GameNumberController::grid(int which) const
{
    // The cast only lets both versions share one lookup; the result goes back as const, so a
    // reader cannot change a grid through it.
    return const_cast<GameNumberController*>(this)->grid(which);
}

bool GameNumberController::isOn(int which, int number) const
{
    if (which < LstNumberLo || which > LstNumberXien + 3)
        return false;
    const QList<bool>& numbers = grid(which);
    return number >= 0 && number < numbers.size() && numbers[number];
}

void GameNumberController::toggle(int which, int number)
{
    if (which < LstNumberLo || which > LstNumberXien + 3)
        return;
    QList<bool>& numbers = grid(which);
    // The grid's own length is the limit, so a number outside it is ignored and tells no change.
    if (number < 0 || number >= numbers.size())
        return;
    numbers[number] = !numbers[number];
    ++m_choices;
    emit choicesChanged();
}

void GameNumberController::ResetAll()
{
    // fill keeps each list's length and changes only its values; the bounds checks in isOn and
    // toggle rely on that length.
    m_lo.fill(false);
    m_dauDuoi.fill(false);
    for (QList<bool>& numbers : m_xien)
        numbers.fill(false);
    if (inputBet)
        inputBet->setText(QString());
    ++m_choices;
    emit choicesChanged();
}

std::pair<qint32, QList<qint32>> GameNumberController::chosenBet() const
{
    const auto on = [](const QList<bool>& numbers, QList<qint32>& into) {
        for (qsizetype n = 0; n < numbers.size(); ++n)
            if (numbers[n])
                into << qint32(n);
    };
    QList<qint32> numbers;
    if (curBetType == Xien) {
        // Only the first curXienType grids are read: for Xiên 3, what is still chosen in the
        // fourth grid stays out of the bet.
        for (int i = 0; i < curXienType; ++i)
            on(m_xien[i], numbers);
        return {curXienType, numbers};
    }
    if (curBetType == Dau) {
        on(m_dauDuoi, numbers);
        return {curDauDuoi, numbers};
    }
    // Đề and Lô share one grid, so numbers chosen under one are still chosen after a switch to the
    // other.
    on(m_lo, numbers);
    return {curBetType, numbers};
}

std::optional<qint64> GameNumberController::stakeValue() const
{
    const QString digits = digitsOf(inputBet ? inputBet->text() : QString());
    bool ok = false;
    // Empty text, letters and amounts too large for 64 bits all fail the conversion and give no
    // value, as a negative amount does.
    const qint64 value = digits.toLongLong(&ok);
    return ok && value >= 0 ? std::optional(value) : std::nullopt;
}

qint64 GameNumberController::step() const { return RatioBet[std::size_t(std::clamp(curBetType, 0, 6))]; }

void GameNumberController::writeStake(qint64 value)
{
    if (inputBet)
        inputBet->setText(UtilsGameSystem::GetMoneyFormat(value));
}

void GameNumberController::OnClickPlusBet()
{
    const qint64 by = step();
    // A stake that cannot be read counts as 0, so the first press writes exactly one step.
    const qint64 value = stakeValue().value_or(0);
    // A stake past what the bet can carry stays where it is.
    if (by == 0 || value > std::numeric_limits<qint32>::max() - by)
        return;
    writeStake(value + by);
}

void GameNumberController::OnClickSubBet()
{
    const qint64 by = step();
    if (by == 0)
        return;
    // The stake never drops below one step: with a step of 1000, 1500 goes to 1000 and stays
    // there.
    writeStake(std::max(stakeValue().value_or(0) - by, by));
}

void GameNumberController::SendBet()
{
    const auto [betType, numbers] = chosenBet();
    const QString typed = inputBet ? inputBet->text() : QString();
    // An empty stake is caught before the conversion, which would also fail on it and bring up the
    // wrong message.
    if (digitsOf(typed).isEmpty())
        return toast("Bạn chưa đặt tiền cược.");
    const std::optional<qint64> value = stakeValue();
    // The bet carries its stake in 32 bits: what does not fit is refused here, not cut short.
    if (!value || *value > std::numeric_limits<qint32>::max()) {
        qCInfo(lcLottery) << "a stake that is no amount the bet can carry is refused";
        return toast("Bạn đã đặt cược thất bại vui lòng đặt cược lại");
    }
    // A Xiên needs as many numbers as its size, so Xiên 3 with two chosen is refused; other kinds
    // need at least one.
    const bool counted = curBetType != Xien || numbers.size() == curXienType;
    if (*value < minimumStake)
        return toast("Mức cược tối thiểu 8.000 Đồng, vui lòng đặt cược thêm");
    if (numbers.isEmpty() || !counted)
        return toast("Bạn chưa chọn số để cược");

    auto* popups = Popups::PopupManager::instance();
    // The cast gives null for a missing popup as well as for one of another type, so one test
    // covers both.
    auto* popup = popups ? qobject_cast<Popups::MainMenu::PopupMessenger*>(popups->GetPopupByName(Enums::Popup::Messenger))
                         : nullptr;
    if (!popup) {
        qCWarning(lcLottery) << "no message popup to confirm the bet";
        return;
    }
    // The popup's action runs after this method has returned, so it holds copies. What is sent is
    // the bet as it stood when the question was asked, even if the grids or the stake change
    // meanwhile.
    const qint64 stake = *value;
    popup->Setup({.TitleText = QString(),
                  .ContentText = QStringLiteral("Bạn muốn đặt cược ") + TextNameBetType(betType) + QStringLiteral(" : ")
                                 + typed + QLatin1Char(' ') + GameBase::MONEY_CASH.name,
                  .Button1Text = QStringLiteral("Đồng ý"),
                  .Button1Action = [this, betType, stake, numbers] { send(betType, stake, numbers); },
                  .Button2Text = QStringLiteral("Huỷ"),
                  .Button2Action = {}});
    popups->Display(popup);
}

void GameNumberController::send(qint32 betType, qint64 value, const QList<qint32>& numbers)
{
    // The narrowing loses nothing because SendBet has refused any stake above 2147483647; a new
    // caller must keep to that limit.
    WarpRequest::LotteryRequestBet({.betType = betType, .value = qint32(value), .numbers = numbers});
    // The choices are cleared as soon as the bet is sent, without waiting for an answer, so the
    // next bet starts empty.
    ResetAll();
}
