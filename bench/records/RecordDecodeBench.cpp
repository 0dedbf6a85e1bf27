/*
 * Builds two JSON replies in memory and times each one twice, once parsed by QJsonDocument alone
 * and once decoded into records by Json::read. Both go through the same comparison, which prints
 * the payload's size, the two medians and their ratio.
 */
#include "RecordDecodeBench.h"

#include "Measure.h"

#include "records/Json.h"
#include "records/LobbyRecords.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
QByteArray roomPayload()
{
    // About 8 KB: a full table of eight players with hands, badges and pots.
    QByteArray users;
    for (int i = 0; i < 8; ++i) {
        // The comma goes before each user but the first, as JSON allows none after the last. Ids
        // run from 1000 to 1007 and seats from 0 to 7.
        users += QByteArray(i ? "," : "") + R"({"id": )" + QByteArray::number(1000 + i)
                 + R"(, "displayName": "Người chơi số )" + QByteArray::number(i)
                 + R"(", "gold": 125000000, "seatOrder": )" + QByteArray::number(i)
                 + R"(, "archs": [{"actual": 3, "type": 1, "image": "arch_1", "name": "Cao thủ"}],
                   "properties": {"user_bet": 5000, "pot_bet_1": 1000, "suites": [{"card": 1, "face": 2}, {"card": 2, "face": 2}]},
                   "playedCards": [{"card": 3, "face": 0}, {"card": 4, "face": 1}, {"card": 5, "face": 2}, {"card": 6, "face": 3}],
                   "extra": {"TuQuy": 0, "bestHand": [{"card": 13, "face": 3}, {"card": 12, "face": 3}]}})";
    }
    return R"({"intervalPlay": 12, "room": {"id": 77, "bet": 5000, "state": 2, "name": "Bàn 7",
              "slots": [{"pot": 1, "bet": 300}, {"pot": 2, "bet": 500}]}, "users": [)" + users + "]}";
}

QByteArray lobbyList()
{
    QByteArray lobbies;
    for (int i = 0; i < 50; ++i)
        lobbies += QByteArray(i ? "," : "") + R"({"id": )" + QByteArray::number(i) + R"(, "gameId": 1, "playmode": 1,
            "name": "TLMN", "desc": "Tiến Lên Miền Nam", "order": )" + QByteArray::number(i) + R"(, "status": 1,
            "level": 0, "play": 120, "shotname": "TLMN", "subname": "Đếm lá", "tables": 42, "players": 1234})";
    return R"({"lobbies": [)" + lobbies + "]}";
}

// Decode takes the bytes and returns a count, which is added to the sink just as the bare parse's
// object size is.
template <typename Decode>
void compare(const char* name, const QByteArray& bytes, Decode decode)
{
    // The document and the records take turns round by round, so neither runs on caches the other warmed alone.
    constexpr int rounds = 15, repeat = 200;
    // Volatile, so the compiler must carry out each addition and cannot drop a parse or decode as
    // unused.
    volatile qsizetype sink = 0;
    std::vector<double> bare, records;
    for (int round = 0; round < rounds; ++round) {
        bare.push_back(Measure::medianMicros([&] { sink = sink + QJsonDocument::fromJson(bytes).object().size(); }, 1, repeat));
        records.push_back(Measure::medianMicros([&] { sink = sink + decode(bytes); }, 1, repeat));
    }
    // The ratio is records over bare parse: 40 us against 60 us prints 1.50. Both vectors are
    // moved from here and must not be read afterwards.
    const double b = Measure::median(std::move(bare)), r = Measure::median(std::move(records));
    std::printf("%-28s %6lld B  json %8.1f us  records %8.1f us  ratio %.2f\n", name,
                static_cast<long long>(bytes.size()), b, r, r / b);
}
}  // namespace

void runRecordDecodeBench()
{
    compare("room payload", roomPayload(), [](const QByteArray& b) { return Json::read<Room>(b).users.size(); });
    compare("50-lobby list", lobbyList(), [](const QByteArray& b) { return Json::read<RootLobby>(b).lobbies.size(); });
}
