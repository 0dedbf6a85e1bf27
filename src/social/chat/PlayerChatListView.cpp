/*
 * Turns chat records into rows, whether one arrives or a whole list does. Both ways go through
 * `addRow`, which also trims the list, then tell the scene that the rows changed and scroll down
 * after a delay. Two lists are kept in step: this list's own rows, which decide what goes, and the
 * rows shared by all chat lists, which feed the refresh of the times and the count.
 */
#include "PlayerChatListView.h"

#include "Engine.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcChatList, "halvex.social.chat")
}

void PlayerChatListView::created()
{
    engine().scheduler().start(life(), refreshTimes());
}

Routine PlayerChatListView::refreshTimes()
{
    for (;;) {
        co_await waitReal(timeRefresh);
        UpdateChatTime();
    }
}

PlayerChatView* PlayerChatListView::addRow(const RootChatData& data)
{
    if (!uiListView)
        return nullptr;
    auto* row = UIListView::GetUIView<PlayerChatView>(uiListView->GetDetailView());
    if (!row) {
        qCWarning(lcChatList) << "the chat's row template makes no row";
        return nullptr;
    }
    // A line with no message leaves its row as the template made it; it is kept all the same.
    row->FillData(&data);
    m_rows.append(row);
    listView.append(row);
    dropOldest();
    return row;
}

void PlayerChatListView::dropOldest()
{
    while (m_rows.size() > maxRows) {
        const QPointer<PlayerChatView> oldest = m_rows.takeFirst();
        listView.removeAll(oldest);
        if (!oldest || !uiListView)
            continue;
        // The list made the row: the view itself or the item it sits in.
        QQuickItem* row = uiListView->objectList.contains(oldest.data()) ? oldest.data() : oldest->parentItem();
        // The list forgets the row before the engine destroys it, so `objectList` holds no entry
        // for a destroyed item.
        uiListView->objectList.removeAll(row);
        engine().destroy(row);
    }
}

void PlayerChatListView::FillData(const RootChatData& data)
{
    m_filling.stop();
    addRow(data);
    emit rowsChanged();
    scrollSoon();
}

void PlayerChatListView::FillData(const QList<RootChatData>& data)
{
    m_filling.stop();
    listView.clear();
    m_rows.clear();
    if (uiListView)
        uiListView->ClearList();
    emit rowsChanged();
    // Only the newest lines are ever shown.
    const QList<RootChatData> lines = data.size() > maxRows ? data.mid(data.size() - maxRows) : data;
    m_filling = engine().scheduler().start(life(), fillRest(lines, ++m_refill));
}

// Eight rows go in per frame, so a hundred lines are spread over thirteen frames. The lines are
// taken by value because the caller's list may be gone after the first wait.
Routine PlayerChatListView::fillRest(QList<RootChatData> lines, quint64 refill)
{
    qsizetype next = 0;
    while (next < lines.size() && refill == m_refill) {
        for (int filled = 0; filled < rowsFilledAFrame && next < lines.size(); ++filled)
            addRow(lines[next++]);
        emit rowsChanged();
        if (next < lines.size())
            co_await nextFrame();
    }
    scrollSoon();
}

void PlayerChatListView::scrollSoon()
{
    // Stopping the waiting scroll first leaves one pending, so lines that arrive quickly scroll
    // once, 0.3 s after the last.
    m_scrolling.stop();
    m_scrolling = engine().scheduler().start(life(), scrollToBottom());
}

Routine PlayerChatListView::scrollToBottom()
{
    co_await waitUnscaled(scrollDelay);
    if (uiListView)
        uiListView->ScrollVerticalToBottom();
}

void PlayerChatListView::UpdateChatTime()
{
    for (const QPointer<PlayerChatView>& row : std::as_const(listView))
        if (row)
            row->UpdateTime();
}

QStringList PlayerChatListView::shownMessages() const
{
    QStringList texts;
    for (const QPointer<PlayerChatView>& row : m_rows)
        if (row && row->message)
            texts << (row->displayName ? row->displayName->text() : QString()) + row->message->text();
    return texts;
}
