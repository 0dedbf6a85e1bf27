/*
 * Holds the rules of the ranking screens as functions that keep nothing between calls.
 * leaderboardTabs puts two tabs with reserved ids before the games, and leaderboardTitle and
 * leaderboardRows test the same ids to choose their wording. The other functions filter replies,
 * find the player's place, and work out which rows and amounts a board shows. Places are 1-based
 * while rows in view are 0-based, so the two must not be mixed.
 */
#include "RankingRows.h"

#include "AppUtils.h"
#include "AvatarView.h"
#include "Enums.h"
#include "LongConverter.h"
#include "PlayersArchHelper.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace RankingRows {
namespace {
// The lobbies that keep no leaderboard of their own.
constexpr std::array noBoard{18, 28, 29, 30, 31, 37, 39, 40, 41, 42, 43, 44};
}  // namespace

int avatarOf(const QString& avatar)
{
    bool number = false;
    const int value = avatar.trimmed().toInt(&number);
    return number && value >= 1 && value <= AvatarView::avatarCount ? value : 1;
}

QString boardAmount(double totalGold)
{
    // The fraction is cut before the test: 999.9 becomes 999 and stays ungrouped.
    const auto whole = static_cast<qint64>(totalGold);
    return whole > 999 ? AppUtils::FormatStringByComma(whole) : QString::number(whole);
}

int firstRowInView(double contentY, double rowHeight)
{
    if (rowHeight <= 0)
        return 0;
    // With the default rounding mode, rows of 100 give 2 for a contentY of 150 and also 2 for 250.
    return static_cast<int>(std::nearbyint(contentY / rowHeight));
}

bool ownRowShown(int userIndex, int firstRow, int rowsInView)
{
    // userIndex is 1-based and firstRow 0-based. With firstRow 3 and 7 rows, places 4 to 10 are in
    // view, so 3 and 11 show the own row. A player not listed, -1, also shows it for any firstRow
    // from 0 up.
    return userIndex < firstRow + 1 || userIndex >= firstRow + 1 + rowsInView;
}

qsizetype rowsToBuild(qsizetype entries, int maxItem)
{
    if (entries <= 0)
        return 0;
    // A maxItem of 0 or less counts as 1, so 20 entries still give one row.
    return std::min<qsizetype>(entries, std::max(1, maxItem));
}

bool takes(const BaseTopRank& reply, qint32 kind)
{
    return reply.code != -1 && reply.type == kind;
}

int userIndexOf(const QList<BaseTopRankUsers>& users, qint32 userId)
{
    for (qsizetype i = 0; i < users.size(); ++i)
        if (static_cast<qint32>(users[i].userId) == userId)
            return static_cast<int>(i + 1);
    return -1;
}

WeeklyRank weeklyRank(double position)
{
    // The cast drops the fraction. Position 3 gives medal 2 at scale 0.5; from 6 on the number is
    // written instead.
    const auto rank = static_cast<qint64>(position);
    if (rank > 5)
        return {.text = QString::number(rank)};
    // A rank of 0 or below has no medal: it reads as no rank at all.
    if (rank < 1)
        return {.text = QStringLiteral("N/A")};
    constexpr std::array scales{0.7, 0.6, 0.5, 0.8, 0.8};
    return {.medal = static_cast<int>(rank - 1), .medalScale = scales[static_cast<std::size_t>(rank - 1)]};
}

QList<UserData> leaderboardRows(const RootTopUser& reply, qint32 lobbyId, const QString& moneyName)
{
    QList<UserData> rows = reply.topUsers;
    const UserData& mine = reply.myPosition;
    // An absent own entry comes as id 0: it is no row.
    const bool listed = std::any_of(rows.cbegin(), rows.cend(), [&](const UserData& row) { return row.id == mine.id; });
    // The own entry goes last whatever its standing, and only when its id is not in the list, so
    // the player never appears twice.
    if (mine.id != 0 && !listed)
        rows.append(mine);
    for (UserData& row : rows) {
        // The target check avoids a division by zero; without both values expPercent stays as
        // received. The result is cut, not rounded: 1 of 3 gives 33.
        if (row.exp > 0 && row.target > 0)
            row.expPercent = static_cast<qint32>(static_cast<float>(row.exp) / static_cast<float>(row.target) * 100.0f);
        row.archs = PlayersArchHelper::Update(row.archs);
        if (lobbyId == richestLobby)
            row.status = LongConverter::ToFull(row.gold) + QLatin1Char(' ') + moneyName;
        else
            row.status = QStringLiteral("Cấp độ %1 (%2%)")
                             .arg(lobbyId == levelsLobby ? row.allLevel : row.level)
                             .arg(row.expPercent);
    }
    return rows;
}

QString leaderboardTitle(const Lobby& lobby, const QString& moneyName)
{
    if (lobby.id == richestLobby)
        return QStringLiteral("Đại gia “%1„").arg(moneyName);
    if (lobby.id == levelsLobby)
        return QStringLiteral("Cao thủ “Đệ nhất Thiên hạ„");
    return QStringLiteral("Cao thủ “%1 %2„").arg(lobby.desc, lobby.subname);
}

QList<Lobby> leaderboardTabs(const QList<Lobby>& lobbies, const QString& moneyName, bool showSolo)
{
    Lobby richest;
    richest.id = richestLobby;
    richest.desc = richest.shotname = QStringLiteral("Đại gia");
    richest.subname = moneyName;
    Lobby levels;
    levels.id = levelsLobby;
    levels.desc = levels.shotname = QStringLiteral("Cao thủ");
    levels.subname = QStringLiteral("Đệ nhất Thiên hạ");
    // The two reserved tabs skip the filters below, so the result is never empty, even without
    // lobbies.
    QList<Lobby> tabs{richest, levels};
    for (const Lobby& lobby : lobbies) {
        if (!showSolo && lobby.lobbymode == static_cast<qint32>(LobbyMode::SOLO))
            continue;
        if (lobby.shotname.isEmpty() || std::find(noBoard.cbegin(), noBoard.cend(), lobby.id) != noBoard.cend())
            continue;
        tabs.append(lobby);
    }
    return tabs;
}

}  // namespace RankingRows
