#include "PortalBots.h"

namespace {
const char* const names[] = {"Thuỳ Dương", "Bác Sửu", "Ngọc Diễm", "Minh Tâm", "Hoàng Lan", "Văn Toàn",
                             "Thu Hà",     "Quốc Bảo", "Kim Chi",   "Đức Anh", "Bảo Ngọc", "Hải Đăng"};
constexpr qint32 nameCount = sizeof(names) / sizeof(names[0]);
constexpr qint32 avatarCount = 32;
// Bots at each of a lobby's standing tables, by its stake's place.
constexpr qint32 botsByStake[] = {2, 1, 2};

bool dealerLobby(qint32 lobbyId) { return lobbyId == 28 || lobbyId == 29; }
}  // namespace

PortalPlaces::Player PortalBots::bot(qint32 number)
{
    return {.session = 0,
            .accountId = firstId + number,
            .username = QStringLiteral("bot%1").arg(number),
            .displayName = QString::fromUtf8(names[number % nameCount]),
            .gold = gold,
            .avatar = QString::number(number % avatarCount + 1)};
}

void PortalBots::seatAtOpening(PortalPlaces& places)
{
    qint32 number = 0;
    for (const PortalPlaces::Lobby& lobby : PortalPlaces::lobbies()) {
        if (dealerLobby(lobby.id))
            continue;
        const QList<const PortalPlaces::Table*> tables = places.tablesOf(lobby.id);
        for (qsizetype place = 0; place < tables.size() && place < qsizetype(std::size(botsByStake)); ++place) {
            PortalPlaces::Table* table = places.table(tables[place]->id);
            for (qint32 count = 0; count < botsByStake[place] && !table->isFull(); ++count) {
                PortalPlaces::Player seated = bot(number++);
                seated.seat = table->freeSeat();
                seated.owner = table->players.isEmpty();
                table->players.append(seated);
            }
        }
    }
}
