/*
 * Asks the server for one of four streak boards and keeps each answer as rows of text under its
 * board's number. A request goes through `load`, which marks the board as shown and sends the
 * current date; the answer comes later through the client's signals to `OnBoard`, and the scene
 * reads the rows of whichever board is shown. `load` also leaves behind a function that
 * `DateSelect` calls to repeat the last request for another day.
 */
#include "ManagerEventKPDT.h"

#include "AppUtils.h"
#include "WarpClient.h"
#include "WarpRequest.h"

void ManagerEventKPDT::started()
{
    // Today by the device's own calendar; the date stays where the player left it.
    if (m_date.isEmpty())
        setDate(QDate::currentDate());
}

void ManagerEventKPDT::setDate(const QDate& day)
{
    m_date = day.toString(QString::fromLatin1(dateFormat));
    emit dateChanged();
}

void ManagerEventKPDT::activated()
{
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    // Makes one handler per board, each carrying its own number, so an answer lands under the
    // board it belongs to even while another is shown. A null reply leaves the rows as they were.
    const auto hear = [this](Board board) {
        return [this, board](const std::shared_ptr<ListTopWinTaiXiu<ItemTopSeriWinDaily>>& reply, const auto&) {
            if (reply)
                OnBoard(board, *reply);
        };
    };
    whileActive(client->OnListTopSeriWinDailyDone, hear(WinDaily));
    whileActive(client->OnListTopSeriWinMountDone, hear(WinMonth));
    whileActive(client->OnListTopSeriLoseDailyDone, hear(LoseDaily));
    whileActive(client->OnListTopSeriLoseMountDone, hear(LoseMonth));
}

void ManagerEventKPDT::Open()
{
    m_shown = true;
    emit shownChanged();
    if (m_date.isEmpty())
        setDate(QDate::currentDate());
    GetListTopSeriWinDaily();
}

void ManagerEventKPDT::Close()
{
    m_shown = false;
    emit shownChanged();
}

void ManagerEventKPDT::load(Board board)
{
    m_board = board;
    emit boardsChanged();
    switch (board) {
    case WinDaily: WarpRequest::GetListTopSeriWinDaily(m_date); break;
    case WinMonth: WarpRequest::GetListTopSeriWinMount(m_date); break;
    case LoseDaily: WarpRequest::GetListTopSeriLoseDaily(m_date); break;
    case LoseMonth: WarpRequest::GetListTopSeriLoseMount(m_date); break;
    }
    actionGetListTop = [this, board] { load(board); };
}

void ManagerEventKPDT::GetListTopSeriWinDaily() { load(WinDaily); }
void ManagerEventKPDT::GetListTopSeriWinMount() { load(WinMonth); }
void ManagerEventKPDT::GetListTopSeriLoseDaily() { load(LoseDaily); }
void ManagerEventKPDT::GetListTopSeriLoseMount() { load(LoseMonth); }

void ManagerEventKPDT::GetListTopSeriWinRules()
{
    // No rows are stored under 0, so the rules page has an empty list.
    m_board = 0;
    m_rules = 0;
    emit boardsChanged();
}

void ManagerEventKPDT::GetListTopSeriLoswRules()
{
    m_board = 0;
    m_rules = 1;
    emit boardsChanged();
}

void ManagerEventKPDT::DateSelect(int index)
{
    const QDate day = QDate::fromString(m_date, QString::fromLatin1(dateFormat));
    // An index of 1 on the first of a month gives the last day of the month before, and an
    // unreadable date counts from today.
    setDate((day.isValid() ? day : QDate::currentDate()).addDays(-index));
    // A board of another day never stands under the new date.
    m_rows.clear();
    emit boardsChanged();
    if (actionGetListTop)
        actionGetListTop();
}

QVariantList ManagerEventKPDT::rowsOf(const QList<ItemTopSeriWinDaily>& list)
{
    QVariantList rows;
    // The rank is the place in the server's list, counted from 1; nothing is sorted here.
    for (qsizetype i = 0; i < list.size(); ++i)
        rows.append(QStringList{QString::number(i + 1), list[i].name, QString::number(list[i].win_count),
                                AppUtils::FormatStringByComma(list[i].win_amount),
                                AppUtils::FormatStringByComma(list[i].reward), list[i].status});
    return rows;
}

void ManagerEventKPDT::OnBoard(Board board, const ListTopWinTaiXiu<ItemTopSeriWinDaily>& reply)
{
    // An empty list clears the board, which then says so.
    m_rows.insert(board, rowsOf(reply.data));
    emit boardsChanged();
}
