#pragma once
#include "records/LobbyRecords.h"

#include <QList>
#include <memory>

/// What the client itself knows of each game lobby: its display names, mode
/// and flags by id, which lobbies it never shows, how the lobby list is
/// ordered and filtered by tab, and how a status reply's counts reach the
/// lobbies. The lobby screen and its tiles share one record per lobby.
namespace LobbyCatalog {

using Shared = std::shared_ptr<Lobby>;

/// The tabs of the lobby screen, in their order.
enum Tab : qint32 { Featured = 0, Folk = 1, Slots = 2, All = 3 };
/// The play count that puts the last lobby played first.
constexpr qint64 lastLobbyPlay = 999999999;

/// Gives the lobby its names, mode and flags from the client's table; a
/// lobby the client does not show (or, in the lite version, a lite one) gets
/// status 0.
void complete(Lobby& lobby, bool lite);
/// Slot-type lobbies draw their counters without tables.
bool isSlotType(qint32 id);
/// Dealer lobbies, whose counter is one table.
bool isDealer(qint32 id);
/// The `LobbyId` name of a lobby id, as its icon is called; empty for an unknown id.
QString codeName(qint32 id);

/// `lobbies` with the favourites' play counts, completed and ordered by
/// play count, highest first; equal counts keep the server's order.
QList<Shared> arrange(QList<Lobby> lobbies, const QList<Lobby>& favourites, bool lite);
/// The lobbies a tab shows, in list order.
QList<Shared> select(const QList<Shared>& lobbies, qint32 tab);

/// Writes a status reply's counts into the lobbies it names; a lobby it does
/// not name loses its counts, and shows that it waits for them.
void applyCounts(const QList<Shared>& lobbies, const QList<LobbyStatus>& counts);

}  // namespace LobbyCatalog
