#include "HistoryListView.h"

#include "BuildWarpHelper.h"
#include "LongConverter.h"
#include "UILogView.h"
#include "UIToast.h"
#include "WarpClient.h"
#include "ZODIR.h"

#include <QLoggingCategory>
#include <array>

namespace {
Q_LOGGING_CATEGORY(lcHistory, "halvex.social.history")

using L = LobbyId;

/// The slot machines' rows, whose history the server sends as the first slot's.
constexpr std::array slotRowLobbies{L::SLOT,  L::SLOT2, L::XENG_HOAQUA, L::SLOT3, L::SLOT4, L::SLOT5,
                                    L::SLOT6, L::SLOT7, L::SLOT8,       L::SLOT9};
/// The games whose own plays are asked at the table, as a slot room's.
constexpr std::array slotRoomOwnHistoryLobbies{L::SLOT,  L::LOTTERY_GAMES, L::SLOT2, L::XENG_HOAQUA,
                                               L::ROULETTE, L::SLOT3,       L::SLOT4, L::SLOT5,
                                               L::SLOT6, L::SLOT7,         L::SLOT8, L::SLOT9};

template <std::size_t N>
bool among(const std::array<LobbyId, N>& group, LobbyId lobby)
{
    return std::find(group.begin(), group.end(), lobby) != group.end();
}

QString amount(qint64 value) { return LongConverter::ToFull(value); }

QStringList rouletteRow(const HistoryBase& entry)
{
    return {QString::number(entry.id), entry.time,         amount(entry.bet),
            amount(entry.add),         amount(entry.sub),  amount(entry.total)};
}

/// Each game with columns of its own: its headers after "Mã" and "Thời gian", and its row.
struct Columns {
    LobbyId lobby;
    const QStringList* headers;
    QStringList (*row)(const HistoryBase&);
};
const std::array columns{Columns{L::ROULETTE, &HistoryListView::Label_ROULLET, rouletteRow}};

const Columns* columnsOf(LobbyId lobby)
{
    for (const Columns& game : columns)
        if (game.lobby == lobby)
            return &game;
    return nullptr;
}
}  // namespace

void HistoryListView::created()
{
    if (!uiListView && parentItem())
        uiListView = parentItem()->findChild<UIListView*>(QString(), Qt::FindDirectChildrenOnly);
}

void HistoryListView::activated()
{
    WarpClient* client = WarpClient::wc;
    if (!client || historyType != HistoryType::USER)
        return;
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
    m_shown = 0;
    emit rowsChanged();
}

void HistoryListView::Get_Data(bool reload)
{
    if (reload)
        clear();
    // The table in front names the game; without one the list keeps the game it was given.
    if (ZODIR::currentLobby && ZODIR::currentLobby->id != 0)
        lobbyId = fromNumber<LobbyId>(ZODIR::currentLobby->id);
    if (historyType != HistoryType::USER)
        return;
    UpdateLabels();
    if (listView.isEmpty() || reload)
        askOwnHistory();
}

void HistoryListView::askOwnHistory()
{
    const LobbyId lobby = lobbyId;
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

void HistoryListView::UpdateLabels()
{
    const Columns* game = columnsOf(lobbyId);
    if (!game)
        return;
    for (qsizetype k = 0; k < labels.size() && k < game->headers->size(); ++k)
        if (labels[k])
            labels[k]->setText(game->headers->at(k));
}

bool HistoryListView::sameHistory(LobbyId reply, LobbyId list)
{
    return reply == list || (among(slotRowLobbies, reply) && among(slotRowLobbies, list));
}

std::optional<QStringList> HistoryListView::rowOf(const HistoryBase& entry, LobbyId lobby, QString* why)
{
    const Columns* game = columnsOf(lobby);
    if (!game)
        return std::nullopt;
    // An entry that is no object reads as an empty record: no play has no time.
    if (entry.time.isNull()) {
        if (why)
            *why = QStringLiteral("the entry has no time");
        return std::nullopt;
    }
    return game->row(entry);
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
    for (const HistoryBase& entry : list) {
        QString why;
        if (std::optional<QStringList> row = rowOf(entry, lobbyId, &why))
            listData.append({*std::move(row)});
        else if (!why.isEmpty())
            qCWarning(lcHistory).noquote() << "Wc_OnSlotUserHistory: " + why;
    }
    FillData();
}

void HistoryListView::FillData()
{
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
    UIToast::Hide();
    emit rowsChanged();
}
