/*
 * Prepares the lobbies for display from a constant table of names, modes and flags, looked up by
 * id. arrange() takes play counts from the favourites, completes each lobby from the table and
 * sorts the result; select() filters it for a tab, and applyCounts() fills in the table and player
 * numbers. The lists hold shared pointers, so a count written through one list shows in every list
 * that holds the same lobby. Status 0 marks a lobby the table does not know or holds back.
 */
#include "LobbyCatalog.h"

#include "Enums.h"

#include <QMetaEnum>
#include <algorithm>

namespace LobbyCatalog {
namespace {
enum Mode : qint32 { Classic = 0, Multi = 1, Solo = 2 };

// A hidden row is held back in every case, a lite row only when the caller passes lite as true.
struct Row {
    qint32 id;
    const char* desc;
    const char* shotname;
    const char* subname;
    Mode mode;
    bool onlyChip;
    bool lite;
    bool hidden;
};

// clang-format off
constexpr Row rows[] = {
    {7, "Tiến lên", "TLĐL", "Đếm Lá", Multi, false, false, false},
    {9, "Phỏm", "Phỏm", "", Multi, false, false, false},
    {11, "Ba cây", "Ba cây chương", "Chương", Classic, false, true, false},
    {13, "Mậu Binh", "Mậu Binh", "", Classic, false, false, false},
    {15, "Liêng", "Liêng", "", Classic, false, true, false},
    {16, "Sâm", "Sâm", "", Multi, false, false, false},
    {17, "Ba cây", "Ba cây Gà", "Gà", Classic, false, true, false},
    {18, "Đập hũ", "Đập hũ", "", Classic, true, false, false},
    {19, "Xóc đĩa", "Xóc đĩa", "", Classic, true, false, false},
    {20, "Bầu cua", "Bầu cua", "", Classic, true, false, false},
    {21, "Tài Xĩu", "Tài Xĩu", "", Classic, true, false, false},
    {22, "Mini Poker", "Mini Poker", "", Classic, true, false, false},
    {23, "Xổ Số", "Xổ Số", "", Classic, true, false, false},
    {24, "Vòng Quay", "Vòng Quay", "", Classic, true, false, false},
    {25, "Tiến lên", "TLĐL Solo", "Đếm Lá Solo", Solo, false, true, false},
    {26, "Phỏm", "Phỏm Solo", "Solo", Solo, false, true, false},
    {27, "Sâm", "Sâm", "Solo", Solo, false, true, false},
    {28, "Xóc đĩa mới", "Xóc đĩa mới", "", Classic, false, false, true},
    {29, "Bầu cua mới", "Bầu cua mới", "", Classic, false, false, true},
    {30, "Đập hũ", "Đập hũ", "", Classic, true, false, false},
    {31, "Xèng", "Xèng", "", Classic, true, false, false},
    {32, "Cao Thấp", "Cao Thấp", "", Classic, true, false, false},
    {33, "Tài Xỉu", "Tài Xỉu", "", Classic, true, false, false},
    {34, "Xì Dách", "Xì Dách", "", Classic, false, false, false},
    {35, "Poker", "Poker", "", Classic, false, false, false},
    {36, "Roulette", "Roulette", "", Classic, true, false, false},
    {37, "Đập hũ", "Đập hũ", "", Classic, true, false, false},
    {39, "Đập hũ", "Đập hũ", "", Classic, true, false, false},
    {40, "Đập hũ", "Đập hũ", "", Classic, true, false, false},
    {41, "Đập hũ", "Đập hũ", "", Classic, true, false, false},
    {42, "Đập hũ", "Đập hũ", "", Classic, true, false, false},
    {43, "Đập hũ", "Đập hũ", "", Classic, true, false, false},
    {44, "Đập hũ", "Đập hũ", "", Classic, true, false, false},
};
// clang-format on

const Row* rowOf(qint32 id)
{
    // The ids have gaps, 38 among them, so the table is searched rather than indexed by id.
    const auto found = std::find_if(std::begin(rows), std::end(rows), [id](const Row& row) { return row.id == id; });
    return found == std::end(rows) ? nullptr : found;
}
}  // namespace

void complete(Lobby& lobby, bool lite)
{
    const Row* row = rowOf(lobby.id);
    if (!row) {
        lobby.status = 0;
        return;
    }
    // A lobby entered by number only keeps its names for the table's title.
    if (row->hidden || (row->lite && lite)) {
        // Id 28 is hidden and still gets its desc; id 25 held back by lite keeps whatever names it
        // came with.
        if (row->hidden)
            lobby.desc = QString::fromUtf8(row->desc);
        lobby.status = 0;
        return;
    }
    lobby.desc = QString::fromUtf8(row->desc);
    lobby.shotname = QString::fromUtf8(row->shotname);
    lobby.subname = QString::fromUtf8(row->subname);
    lobby.lobbymode = row->mode;
    // The flag is only ever raised: a lobby that arrives with onlyChip set keeps it even where its
    // row says false.
    if (row->onlyChip)
        lobby.onlyChip = true;
}

bool isSlotType(qint32 id)
{
    // The range 39 to 44 leaves out 38. Ids 999 and 9999 have no row in the table, so they count
    // as slots here although complete() would give them status 0.
    return id == 18 || id == 30 || id == 31 || id == 37 || (id >= 39 && id <= 44) || id == 999 || id == 9999;
}

bool isDealer(qint32 id) { return id == 19 || id == 20 || id == 28 || id == 29 || id == 33; }

QString codeName(qint32 id)
{
    // An id without an enumerator gives a null key, which is returned as an empty string.
    const char* key = QMetaEnum::fromType<LobbyId>().valueToKey(id);
    return key ? QString::fromLatin1(key) : QString();
}

// The lobbies are taken by value because each one is changed and then moved into its shared
// object.
QList<Shared> arrange(QList<Lobby> lobbies, const QList<Lobby>& favourites, bool lite)
{
    QList<Shared> list;
    list.reserve(lobbies.size());
    for (Lobby& lobby : lobbies) {
        const auto favourite = std::find_if(favourites.cbegin(), favourites.cend(),
                                            [&lobby](const Lobby& entry) { return entry.id == lobby.id; });
        // A lobby that is not among the favourites keeps the play value it came with.
        if (favourite != favourites.cend())
            lobby.play = favourite->play;
        // Must come before the move on the next line, which gives the lobby's contents away.
        complete(lobby, lite);
        list.append(std::make_shared<Lobby>(std::move(lobby)));
    }
    // Highest play first, and the stable sort keeps the incoming order among equals: ids 7, 9 and
    // 11 with plays 0, 3 and 0 come out as 9, 7, 11.
    std::stable_sort(list.begin(), list.end(), [](const Shared& a, const Shared& b) { return a->play > b->play; });
    return list;
}

QList<Shared> select(const QList<Shared>& lobbies, qint32 tab)
{
    // The tabs overlap: group 2 shows under Featured, Folk and All, group 1 under Featured and
    // All, and group 4 under Slots and All. An unknown tab shows nothing.
    const auto shows = [tab](qint32 group) {
        switch (tab) {
        case Featured: return group == 1 || group == 2 || group == 5;
        case Folk: return group == 2 || group == 5;
        case Slots: return group == 4;
        case All: return true;
        default: return false;
        }
    };
    QList<Shared> chosen;
    for (const Shared& lobby : lobbies)
        if (shows(lobby->gameId))
            chosen.append(lobby);
    return chosen;
}

void applyCounts(const QList<Shared>& lobbies, const QList<LobbyStatus>& counts)
{
    for (const Shared& lobby : lobbies) {
        const auto status = std::find_if(counts.cbegin(), counts.cend(),
                                         [&lobby](const LobbyStatus& entry) { return entry.zoneId == lobby->id; });
        // A lobby missing from the counts is set back to zero, so numbers from an earlier update
        // do not linger; `counted` tells a reported zero from no report.
        lobby->counted = status != counts.cend();
        lobby->tables = lobby->counted ? status->tables : 0;
        lobby->players = lobby->counted ? status->player : 0;
    }
}

}  // namespace LobbyCatalog
