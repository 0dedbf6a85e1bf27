/*
 * Shows one past match at a time, with its dice, totals and both sides' bets. Opening the popup,
 * stepping to a neighbour or choosing a page only sends a request; the reply comes through the
 * client's signal to OnHistoryMatch, which replaces the board as a whole. The stored match
 * supplies the ids for the next requests, so stepping and paging do nothing until a reply has been
 * kept.
 */
#include "ManagerHistoryMatchTaiXiu.h"

#include "AppUtils.h"
#include "UILogView.h"
#include "WarpClient.h"
#include "WarpRequest.h"

#include <QRegularExpression>
#include <algorithm>

namespace {
QStringList totalsOf(const ItemTotalHistoryMatch& total)
{
    // Win, bet and money back come in the same order as the last three columns of rowsOf.
    return {AppUtils::FormatStringByComma(total.win_amount), AppUtils::FormatStringByComma(total.bet),
            AppUtils::FormatStringByComma(total.money_back)};
}

QVariantList rowsOf(const QList<ItemUserHistoryMatch>& bets)
{
    QVariantList rows;
    for (const ItemUserHistoryMatch& bet : bets)
        rows.append(QStringList{bet.time, bet.name, AppUtils::FormatStringByComma(bet.win_amount),
                                AppUtils::FormatStringByComma(bet.bet), AppUtils::FormatStringByComma(bet.money_back)});
    return rows;
}
}  // namespace

void ManagerHistoryMatchTaiXiu::activated()
{
    m_next = m_pre = false;
    // Replies are listened for only while the board is active. A null reply is dropped and leaves
    // the board unchanged.
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnHitoryMatchTaiXiuDone,
                    [this](const std::shared_ptr<DataHistoryMatchTaiXiu>& reply, const auto&) {
                        if (reply)
                            OnHistoryMatch(*reply);
                    });
    emit changed();
}

void ManagerHistoryMatchTaiXiu::deactivated()
{
    // Dropping the match also blocks stepping and paging until a new reply arrives.
    clear();
    m_pageEnd = 1;
    m_indexPage = 0;
    m_pagesBuilt = false;
    emit pagesChanged();
}

void ManagerHistoryMatchTaiXiu::clear()
{
    m_data.reset();
    m_rowsTai.clear();
    m_rowsXiu.clear();
    emit changed();
}

void ManagerHistoryMatchTaiXiu::OpenPopup()
{
    m_shown = true;
    emit shownChanged();
    WarpRequest::GetHistoryMathTaiXiu(0, pageSize);
}

void ManagerHistoryMatchTaiXiu::Close()
{
    m_shown = false;
    emit shownChanged();
}

void ManagerHistoryMatchTaiXiu::Next_MathId()
{
    // An id of 0 means there is no neighbour on that side, the same test that sets m_next and
    // m_pre.
    if (m_data && m_data->next_match_id != 0)
        WarpRequest::GetHistoryMathTaiXiu(m_data->next_match_id, pageSize);
}

void ManagerHistoryMatchTaiXiu::Pre_MathId()
{
    if (m_data && m_data->pre_match_id != 0)
        WarpRequest::GetHistoryMathTaiXiu(m_data->pre_match_id, pageSize);
}

void ManagerHistoryMatchTaiXiu::OpenPage(int index)
{
    if (!m_data)
        return;
    WarpRequest::GetHistoryMathTaiXiu(m_data->match_id, index);
    // Pages are numbered from 1 but stored from 0, so page 3 is kept as 2.
    m_indexPage = std::max(0, index - 1);
    emit pagesChanged();
}

void ManagerHistoryMatchTaiXiu::FillDataToPages(int page)
{
    // At least one page is kept, so the upper bound of the clamp in MovePage never falls below 0.
    m_pageEnd = std::max(1, page);
    emit pagesChanged();
}

void ManagerHistoryMatchTaiXiu::MovePage(int index)
{
    // With 5 pages, a step forward from stored index 4 stays at 4, and page 5 is requested again.
    m_indexPage = std::clamp(m_indexPage + index, 0, m_pageEnd - 1);
    emit pagesChanged();
    OpenPage(m_indexPage + 1);
}

void ManagerHistoryMatchTaiXiu::DefaultRectListPage()
{
    m_indexPage = 0;
    m_pagesBuilt = true;
    emit pagesChanged();
}

QList<qint32> ManagerHistoryMatchTaiXiu::facesOf(const QString& point)
{
    QList<qint32> faces;
    // Each run of digits is one die, whatever separates them: "3-5-6" gives 3, 5 and 6.
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (auto it = number.globalMatch(point); it.hasNext();) {
        // A number too large for an int converts to 0 and is skipped by the range check.
        const qint32 face = it.next().captured().toInt();
        // The dice index their pictures by value: a fourth, or a value past 1 to 6, has none.
        if (face < 1 || face > 6 || faces.size() == 3) {
            UILogView::Log(QStringLiteral("the match board skips the die ") + QString::number(face) + QStringLiteral(" of ")
                           + point);
            continue;
        }
        faces.append(face);
    }
    return faces;
}

void ManagerHistoryMatchTaiXiu::OnHistoryMatch(const DataHistoryMatchTaiXiu& reply)
{
    // A reply without a match is none: the board keeps what it shows.
    if (reply.data.match_id == 0)
        return;
    m_data = reply.data;
    m_next = reply.data.next_match_id != 0;
    m_pre = reply.data.pre_match_id != 0;
    m_matchText = QStringLiteral("#") + QString::number(reply.data.match_id);
    m_date = reply.data.date;
    const QList<qint32> faces = facesOf(reply.data.point);
    qint32 sum = 0;
    // Cleared first, as the dice are appended; the sum counts just the faces that facesOf
    // accepted.
    m_faces.clear();
    for (const qint32 face : faces) {
        m_faces.append(face);
        sum += face;
    }
    m_sumText = QString::number(sum);
    // Dice 3, 3 and 5 make 11 and light this side; 3, 3 and 4 make 10 and do not.
    m_taiLit = sum > 10;
    m_totalTai = totalsOf(reply.data.total_big);
    m_totalXiu = totalsOf(reply.data.total_small);
    // Another match's bets never stand under this one's header: an empty side is cleared.
    m_rowsTai = rowsOf(reply.data.big);
    m_rowsXiu = rowsOf(reply.data.small);
    emit changed();
}
