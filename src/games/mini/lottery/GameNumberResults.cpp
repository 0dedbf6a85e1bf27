// The lottery panel's results day by day, its history and the player's corner.
#include "GameNumberController.h"

#include "AvatarView.h"
#include "HistoryListView.h"
#include "ShellState.h"

// Each response replaces the whole store, so days from an earlier one are dropped. The date string
// is used as the key unchanged, and the lookups hit only if it is spelled as `dayKey` spells it,
// dd/MM/yyyy.
void GameNumberController::OnServerResponse(const QList<LotteryHistory>& results)
{
    // A day the list names twice shows the last of its entries.
    historyResult.clear();
    for (const LotteryHistory& day : results)
        historyResult.insert(day.date, day);
    // Runs after the store is filled, because the previous-day button depends on which days it
    // holds.
    writeDays();
    showDayResults();
}

bool GameNumberController::isToday() const { return currentDayView == QDate::currentDate(); }

void GameNumberController::setCurrentDay(const QDate& day)
{
    // An invalid date falls back to today, so the day arithmetic below has a real day to work
    // from.
    currentDayView = day.isValid() ? day : QDate::currentDate();
    writeDays();
    showDayResults();
}

void GameNumberController::ShowPrevDayResult() { setCurrentDay(currentDayView.addDays(-1)); }

void GameNumberController::ShowNextDayResult()
{
    // Never past today: its next button is hidden.
    if (!isToday())
        setCurrentDay(currentDayView.addDays(1));
}

void GameNumberController::writeDays()
{
    if (isToday()) {
        m_nextShown = false;
        // Today's view offers the step back without looking in the store, so yesterday can be
        // opened even when no result for it is held.
        m_prevShown = true;
        m_preDay = dayKey(currentDayView.addDays(-1));
        m_curDay = dayKey(currentDayView);
        m_nextDay.clear();
    } else {
        m_preDay = dayKey(currentDayView.addDays(-1));
        m_curDay = dayKey(currentDayView);
        m_nextDay = dayKey(currentDayView.addDays(1));
        m_nextShown = true;
        // From an earlier day the step back is offered only while the store holds the day before
        // it, which ends the walk at the oldest consecutive result.
        m_prevShown = historyResult.contains(m_preDay);
    }
    emit resultsChanged();
}

void GameNumberController::showDayResults()
{
    const auto found = historyResult.constFind(dayKey(currentDayView));
    m_hasResult = found != historyResult.cend();
    // The list keeps three entries in both cases, so a binding that reads a line by index finds
    // one, empty when the day has no result.
    if (m_hasResult)
        m_resultLines = {found->x90, QStringList(found->x9).join(QStringLiteral(" - ")),
                         QStringList(found->x3_5).join(QStringLiteral(" - "))};
    else
        m_resultLines = {QString(), QString(), QString()};
    emit resultsChanged();
}

void GameNumberController::OnClickShowHistory()
{
    if (PopupHistory)
        PopupHistory->setVisible(true);
    if (historyViewTraditional)
        historyViewTraditional->Get_DataLottery(true);
}

void GameNumberController::DisplayPlayerInfo()
{
    if (CurrentPlayer && ShellState::me) {
        CurrentPlayer->FillImage(*ShellState::me);
        CurrentPlayer->FillDisplayName(*ShellState::me);
        CurrentPlayer->FillMoney(*ShellState::me);
    }
}
