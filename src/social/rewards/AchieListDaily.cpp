// The login calendar of the reward lists: its day rows, the streak bar and the five chests.
#include "AchieListView.h"

#include "DailyItemView.h"
#include "GameBase.h"
#include "UIToast.h"
#include "ZODIR.h"
#include "requests/WarpRequest.h"
#include "widgets/Picture.h"

#include <QJsonObject>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcCalendar, "halvex.social.rewards")
}  // namespace

void AchieListView::Wc_OnGetCurrentDailyLoginDone(WarpResponseResultCode status, const QJsonValue& data)
{
    if (type != DAILY)
        return;
    // Both tables must be present before going on: fillCalendar and resetChests dereference
    // days_login without a test of their own.
    if (!GameBase::days_login || !GameBase::consecutive_days_login) {
        UIToast::ShowNotification(QStringLiteral("Vui lòng khởi động lại game để làm mới dữ liệu"));
        return;
    }
    UIToast::Hide();
    if (status != WarpResponseResultCode::SUCCESS || !data.isObject())
        return;
    const QJsonObject tree = data.toObject();
    // Runs before resetChests, whose count of checked days is taken from the rows that
    // fillCalendar puts into listDailyView.
    fillCalendar(tree.value(QLatin1String("login_stats")).toObject());
    resetChests(tree.value(QLatin1String("claimed")).toObject(), int(std::count_if(
        listDailyView.cbegin(), listDailyView.cend(), [](const QPointer<DailyItemView>& row) { return row && row->achie.check; })));
}

void AchieListView::fillCalendar(const QJsonObject& loginStats)
{
    clearRows();
    // Taken once, so the days listed and the month length given to scaleBar agree even if midnight
    // passes during the build.
    const QDate today = QDate::currentDate();
    const QList<DailyData> days = DailyCalendar::monthDays(loginStats, *GameBase::days_login, today);
    int loggedIn = 0;
    for (const DailyData& day : days) {
        if (day.check)
            ++loggedIn;
        QQuickItem* row = uiListView ? uiListView->GetDetailView() : nullptr;
        auto* view = UIListView::GetUIView<DailyItemView>(row);
        if (!view) {
            qCWarning(lcCalendar) << "the calendar's row has no day view";
            continue;
        }
        if (view->FillData(day))
            listDailyView.append(view);
    }
    emit rowsChanged();
    scaleBar(loggedIn, today.daysInMonth());
    // Padded to two digits: 7 days read 07, 12 read 12.
    if (dayLogin)
        dayLogin->setText(QStringLiteral("%1").arg(loggedIn, 2, 10, QLatin1Char('0')));
}

// Applies a new factor to the width the scene gave. With a base of 200 and factors 0.5 then 0.6,
// the first call sets 100; the second divides back to 200 and sets 120. Multiplying without the
// division would give 60.
void AchieListView::scaleBar(int loggedIn, int monthDays)
{
    if (!progressBar)
        return;
    // The last factor is undone first, so the bar's base width is the scene's.
    progressBar->setWidth(float(progressBar->width() / xScale));
    xScale = 1;
    const std::optional<double> scale = DailyCalendar::xScale(loggedIn, monthDays);
    // Without a scale the bar is hidden at its base width and xScale stays 1, which matches that
    // width for the next call.
    progressBar->setVisible(scale.has_value());
    if (!scale)
        return;
    xScale = *scale;
    progressBar->setWidth(float(progressBar->width() * xScale));
}

void AchieListView::resetChests(const QJsonObject& claimed, int loggedIn)
{
    // Ends the click actions of the previous calendar. Otherwise each reply would add another
    // subscription and one tap would send several claims.
    m_chestTaps.renew();
    const int entries = int(GameBase::days_login->days.size());
    for (int k = 0; k < DailyCalendar::streakCount && k < open_chest.size() && k < close_chest.size(); ++k) {
        Button* open = open_chest[k];
        Button* closed = close_chest[k];
        if (!open || !closed)
            continue;
        // The chest is first put back to visible, enabled and opaque, since the cases below only
        // take away; one dimmed by an earlier reply would otherwise stay dim when it opens.
        open->setVisible(true);
        open->setInteractable(true);
        closed->setVisible(true);
        if (Picture* picture = open->picture()) {
            QColor opaque = picture->color();
            opaque.setAlphaF(1);
            picture->setColor(opaque);
        }
        switch (DailyCalendar::chest(k, claimed, loggedIn, entries)) {
        // A claimed chest shows only its closed button, the same state chestClaimed leaves after a
        // successful reply.
        case DailyCalendar::Chest::Claimed: open->setVisible(false); break;
        case DailyCalendar::Chest::Locked:
            closed->setVisible(false);
            if (Picture* picture = open->picture()) {
                QColor dim = closed->picture() ? closed->picture()->color() : picture->color();
                dim.setAlphaF(0.5);
                picture->setColor(dim);
            }
            open->setInteractable(false);
            break;
        case DailyCalendar::Chest::Open:
            closed->setVisible(false);
            open->clicked.subscribe(m_chestTaps, [this, k, open, closed] { ChestHandle(k, GetLData(k), open, closed); });
            break;
        }
    }
}

LoginValue AchieListView::GetLData(int i) const
{
    return GameBase::consecutive_days_login ? DailyCalendar::reward(*GameBase::consecutive_days_login, i) : LoginValue{};
}

void AchieListView::ChestHandle(int index, const LoginValue& lValue, Button* btnShow, Button* btnHide)
{
    if (index < 0 || index >= DailyCalendar::streakCount)
        return;
    // Stored before the request goes out: Wc_OnClaimRewardDone takes a set currLValue as the sign
    // that a chest claim is pending.
    currLValue = lValue;
    currShow = btnShow;
    currHide = btnHide;
    WarpRequest::ClaimReward(0, QLatin1String(DailyCalendar::keys[index]));
}

// Needs currLValue to be set; Wc_OnClaimRewardDone checks that before the call and resets it only
// afterwards.
void AchieListView::chestClaimed()
{
    if (currShow)
        currShow->setVisible(false);
    if (currHide)
        currHide->setVisible(true);
    // The balance moves with the server's money notice that follows the claim.
    ZODIR::ShowMessage({.TitleText = QStringLiteral("Phần thưởng"), .ContentText = DailyCalendar::receivedText(*currLValue)});
}

void AchieListView::OnHintTouch(int i)
{
    ZODIR::ShowMessage({.TitleText = QStringLiteral("Thông Báo"), .ContentText = DailyCalendar::hintText(GetLData(i))});
}
