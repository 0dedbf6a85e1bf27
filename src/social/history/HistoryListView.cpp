/*
 * Loads a game's history and turns it into rows. `Get_Data` settles which game is meant and asks
 * the server; the reply comes back through the client's events, is checked against `lobbyId`, and
 * is turned into texts in `listData`, from which `FillData` builds the visible rows. `m_shown`
 * marks how far `listData` has been shown, so several replies can add to one list. The history
 * type must be set before activation, as it decides which reply the list listens for.
 */
#include "HistoryListView.h"

#include "BuildWarpHelper.h"
#include "HistoryRows.h"
#include "LongConverter.h"
#include "MiniGameWindows.h"
#include "TrendBoard.h"
#include "UILogView.h"
#include "UIToast.h"
#include "WarpClient.h"
#include "ZODIR.h"

#include <QLoggingCategory>
#include <array>

namespace {
Q_LOGGING_CATEGORY(lcHistory, "halvex.social.history")

using L = LobbyId;

/// The games whose own plays are asked at the table, as a slot room's.
constexpr std::array slotRoomOwnHistoryLobbies{L::SLOT,  L::LOTTERY_GAMES, L::SLOT2, L::XENG_HOAQUA,
                                               L::ROULETTE, L::SLOT3,       L::SLOT4, L::SLOT5,
                                               L::SLOT6, L::SLOT7,         L::SLOT8, L::SLOT9};

template <std::size_t N>
bool among(const std::array<LobbyId, N>& group, LobbyId lobby)
{
    return std::find(group.begin(), group.end(), lobby) != group.end();
}

}  // namespace

void HistoryListView::created()
{
    // A list view that was set from outside wins; the search covers direct children only, so one
    // nested deeper is not picked up.
    if (!uiListView && parentItem())
        uiListView = parentItem()->findChild<UIListView*>(QString(), Qt::FindDirectChildrenOnly);
}

void HistoryListView::activated()
{
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    // The id is kept because this subscription can end early, from the trend board's callback, and
    // not only when the list is hidden.
    m_trend = whileActive(client->OnEnemaHistorySoiCau, [this](const std::shared_ptr<DataSoiCau>& data) {
        if (data)
            Wc_OnLoadDataSoiCauDone(*data);
    });
    if (historyType == HistoryType::JACKPOT)
        whileActive(client->OnJackpotHistory,
                    [this](const QList<HistoryBase>& list, LobbyId lobby) { Wc_OnJackpotHistory(list, lobby); });
    else
        whileActive(client->OnUserHistory,
                    [this](const QList<HistoryBase>& list, LobbyId lobby) { Wc_OnUserHistory(list, lobby); });
}

void HistoryListView::SetData(LobbyId id, HistoryType type)
{
    lobbyId = id;
    historyType = type;
}

void HistoryListView::clear()
{
    if (uiListView)
        uiListView->ClearList();
    listData.clear();
    listView.clear();
    // Has to go back to 0 together with `listData`; otherwise `FillData` would take the first new
    // entries for rows already shown.
    m_shown = 0;
    emit rowsChanged();
}

void HistoryListView::Get_Data(bool reload)
{
    if (reload)
        clear();
    // The mini game open in front names the game, over the table's; without either, or for a
    // list its opener named, the list keeps the game it was given.
    if (const MiniGameWindows* host = MiniGameWindows::instance; followsFront && host && host->currentGame() != 0)
        lobbyId = fromNumber<LobbyId>(host->currentGame());
    else if (followsFront && ZODIR::currentLobby && ZODIR::currentLobby->id != 0)
        lobbyId = fromNumber<LobbyId>(ZODIR::currentLobby->id);
    if (historyType == HistoryType::USER)
        UpdateLabels();
    // Without `reload`, rows already there stand, even if the game in front has changed just
    // above.
    if (!listView.isEmpty() && !reload)
        return;
    if (historyType == HistoryType::JACKPOT)
        askJackpots();
    else
        askOwnHistory();
}

void HistoryListView::askOwnHistory()
{
    const LobbyId lobby = lobbyId;
    // A game without rows of its own has no plays to ask for: its number is another request's.
    if (!HistoryRows::headers(lobby)) {
        UIToast::ShowNotification(emptyUserHistory);
        return;
    }
    // These games are asked without a lobby number, the others with theirs, so a lobby in the
    // wrong group would send the wrong kind of request.
    if (among(slotRoomOwnHistoryLobbies, lobby)) {
        BuildWarpHelper::SLOT_GetUserHistory([lobby] {
            UILogView::Log(QStringLiteral("SLOT_XENG_GetUserHistory ") + nameOf(lobby) + QStringLiteral(" is time out!"));
        });
        return;
    }
    BuildWarpHelper::MINI_GetUserHis(qint32(lobby), [lobby] {
        UILogView::Log(QStringLiteral("MINI_GetUserHis ") + QString::number(qint32(lobby))
                       + QStringLiteral(" is time out!"));
    });
}

void HistoryListView::GetHistoryEnema()
{
    if (among(slotRoomOwnHistoryLobbies, lobbyId))
        return;
    const qint32 lobby = qint32(lobbyId);
    // The request names mini Tài Xỉu whatever the list's own game is; `lobby` serves only the
    // timeout's log line.
    BuildWarpHelper::MINI_GetHistoryEnema(qint32(LobbyId::MINI_TAIXIU), [lobby] {
        UILogView::Log(QStringLiteral("GetUserHistory ") + QString::number(lobby) + QStringLiteral(" is time out!"));
    });
}

void HistoryListView::Wc_OnLoadDataSoiCauDone(const DataSoiCau& data)
{
    if (TrendBoard* board = TrendBoard::instance)
        board->FillDataNumber(data.list, data.totalTai, data.totalXiu, [this] {
            if (WarpClient* client = WarpClient::wc)
                client->OnEnemaHistorySoiCau.unsubscribe(m_trend);
        });
}

void HistoryListView::UpdateLabels()
{
    const QStringList* headers = HistoryRows::headers(lobbyId);
    if (!headers)
        return;
    // Stops at the shorter of the two, so labels beyond the game's columns keep their text.
    for (qsizetype k = 0; k < labels.size() && k < headers->size(); ++k)
        if (labels[k])
            labels[k]->setText(headers->at(k));
}

bool HistoryListView::sameHistory(LobbyId reply, LobbyId list)
{
    // A reply marked `SLOT` is taken by a list for `SLOT7`, as both are slot rows, but one for
    // `MINI_SPIN` is not taken by a list for `MINI_POKER`.
    return reply == list || (HistoryRows::isSlotRow(reply) && HistoryRows::isSlotRow(list));
}

std::optional<QStringList> HistoryListView::rowOf(const HistoryBase& entry, LobbyId lobby, QString* why,
                                                  qsizetype number)
{
    // `why` stays untouched here, which is how the caller tells a game without rows, passed over
    // silently, from a bad entry, which it logs.
    if (!HistoryRows::headers(lobby))
        return std::nullopt;
    // An entry that is no object reads as an empty record: no play has no time.
    if (entry.time.isNull()) {
        if (why)
            *why = QStringLiteral("the entry has no time");
        return std::nullopt;
    }
    return HistoryRows::row(entry, lobby, number);
}

void HistoryListView::Wc_OnUserHistory(const QList<HistoryBase>& list, LobbyId lobby)
{
    // Another game's reply, to a list shown beside this one, is not this list's.
    if (!sameHistory(lobby, lobbyId))
        return;
    if (list.isEmpty()) {
        UIToast::ShowNotification(emptyUserHistory);
        return;
    }
    qsizetype number = 0;
    for (const HistoryBase& entry : list) {
        QString why;
        // The row is laid out for the list's own game, not the reply's, since the two may differ
        // among slots. The number goes up for a skipped entry too: if the second of three has no
        // time, the others count as 1 and 3.
        if (std::optional<QStringList> row = rowOf(entry, lobbyId, &why, ++number))
            listData.append({*std::move(row)});
        else if (!why.isEmpty())
            qCWarning(lcHistory).noquote() << "Wc_OnSlotUserHistory: " + why;
    }
    FillData();
}

void HistoryListView::FillData()
{
    // Leaves `m_shown` alone, so the entries wait in `listData` for a later call that has a list
    // view.
    if (!uiListView)
        return;
    // Rows shown by an earlier reply stay as they are; only a reload starts over.
    for (; m_shown < listData.size(); ++m_shown) {
        QQuickItem* item = uiListView->GetDetailView();
        auto* row = UIListView::GetUIView<HistoryItemView>(item);
        if (!row) {
            qCCritical(lcHistory) << "FillData: the row template makes no history row";
            uiListView->Remove(item);
            continue;
        }
        // Every second row lies on a clear bar.
        if (listView.size() % 2 == 1 && row->background)
            row->background->setColor(QColor(0, 0, 0, 0));
        if (row->FillData(listData[m_shown].data))
            listView.append(row);
        else
            uiListView->Remove(item);
    }
    // Also ends the loading notice that `Get_DataLottery` puts up.
    UIToast::Hide();
    emit rowsChanged();
}
