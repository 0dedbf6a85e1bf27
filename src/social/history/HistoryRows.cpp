/*
 * Defines the columns of each game's history: `headers` gives the titles and `row` the texts of
 * one entry. The two are matched by position alone, so a column added, dropped or moved in one
 * must change in the other. Both ask `isSlotRow` first, which gives the slot lobbies one shared
 * layout, and then choose by lobby. A lobby known to neither gets a null pointer from `headers`
 * and no row from `row`, which callers take to mean that the game has no history.
 */
#include "HistoryRows.h"

#include "DateTimeConverter.h"
#include "FaceConverter.h"
#include "GameBase.h"
#include "LongConverter.h"

#include <array>

namespace {
using L = LobbyId;

// `XENG_HOAQUA` shares the slots' columns, while `LOTTERY_GAMES` is left out because it has its
// own.
constexpr std::array slotRowLobbies{L::SLOT,  L::SLOT2, L::XENG_HOAQUA, L::SLOT3, L::SLOT4, L::SLOT5,
                                    L::SLOT6, L::SLOT7, L::SLOT8,       L::SLOT9};

QString amount(qint64 value) { return LongConverter::ToFull(value); }
/// A time that reads as a date and time, as long ago; any other as it came.
QString when(const QString& time) { return DateTimeConverter::ToRelativeTime(QVariant(time), QDateTime::currentDateTime()); }
QString outcome(qint64 result)
{
    return result == 0 ? QStringLiteral("Hòa") : result < 0 ? QStringLiteral("Thua") : QStringLiteral("Thắng");
}

// Puts the two columns common to the games in front, so four titles passed in make six columns.
QStringList headed(std::initializer_list<const char*> own)
{
    QStringList list{QStringLiteral("Mã"), QStringLiteral("Thời gian")};
    for (const char* header : own)
        list.append(QString::fromUtf8(header));
    return list;
}

const QStringList& spinLabels()
{
    // Built at the first call, not at program start, so it doesn't depend on whether `GameBase`'s
    // names are set up before this file's statics. Being static, it outlives the call, and
    // `headers` can hand out its address.
    static const QStringList labels = headed({" ", "Mức cược"}) + QStringList{GameBase::MONEY_FREE.name, GameBase::MONEY_CASH.name};
    return labels;
}
}  // namespace

namespace HistoryRows {
const QStringList Label_MINI_SLOT = headed({"Mức cược", "Trừ", "Cộng", "Mô tả"});
const QStringList Label_LOTTERY = headed({"Loại", "Số", "Tiền cược", "Thắng cược"});
// Here the gain comes before the deduction, the reverse of the slots' order; `row` follows each.
const QStringList Label_ROULLET = headed({"Tiền cược", "Cộng", "Trừ", "Nhận"});
const QStringList Label_MINI_TAIXIU = headed({"Tài", "Xỉu", "Nhận", "Mô tả"});
const QStringList Label_MINI_POKER = headed({" ", "Mức cược", "Thắng", "Mô tả"});
const QStringList Label_MINI_CAOTHAP = headed({"Mức cược", "Bước - Kết quả", "Cửa đặt", "Nhận"});
}  // namespace HistoryRows

bool HistoryRows::isSlotRow(LobbyId lobby)
{
    return std::find(slotRowLobbies.begin(), slotRowLobbies.end(), lobby) != slotRowLobbies.end();
}

QString HistoryRows::lotteryKind(qint32 type)
{
    switch (type) {
    case 1: return QStringLiteral("Lô");
    case 2: return QStringLiteral("Xiên 2");
    case 3: return QStringLiteral("Xiên 3");
    case 4: return QStringLiteral("Xiên 4");
    case 5: return QStringLiteral("Đầu");
    case 6: return QStringLiteral("Đuôi");
    // Takes in each number outside 1 to 6, so an unknown type is shown under this name too.
    default: return QStringLiteral("Đề");
    }
}

const QStringList* HistoryRows::headers(LobbyId lobby)
{
    if (isSlotRow(lobby))
        return &Label_MINI_SLOT;
    switch (lobby) {
    case L::LOTTERY_GAMES: return &Label_LOTTERY;
    case L::ROULETTE: return &Label_ROULLET;
    case L::MINI_TAIXIU: return &Label_MINI_TAIXIU;
    case L::MINI_SPIN: return &spinLabels();
    case L::MINI_POKER: return &Label_MINI_POKER;
    case L::MINI_CAOTHAP: return &Label_MINI_CAOTHAP;
    default: return nullptr;
    }
}

std::optional<QStringList> HistoryRows::row(const HistoryBase& e, LobbyId lobby, qsizetype number)
{
    const QString id = QString::number(e.id);
    if (isSlotRow(lobby)) {
        // Codes 0 to 3 have fixed wording; for others the entry's own description is shown.
        const QString desc = e.code == 0   ? QStringLiteral("Thua")
                             : e.code == 1 ? QStringLiteral("Đập hũ")
                             : e.code == 2 ? QStringLiteral("Miễn phí")
                             : e.code == 3 ? QStringLiteral("Thắng")
                                           : e.desc;
        return QStringList{id, when(e.time), amount(e.bet), amount(e.sub), amount(e.add), desc};
    }
    switch (lobby) {
    case L::LOTTERY_GAMES:
        // The first column is the entry's place in the reply, not its id; no other game uses
        // `number`.
        return QStringList{QString::number(number), e.dateTime, lotteryKind(e.type),
                           e.numbers.isNull() ? QStringLiteral("") : e.numbers, amount(e.value), amount(e.win)};
    case L::ROULETTE:
        // The time is shown as it came, where the slots and mini games turn it into a relative
        // one.
        return QStringList{id, e.time, amount(e.bet), amount(e.add), amount(e.sub), amount(e.total)};
    // With `payback` at 1 and `win` at 5000 the last cell reads as a refund of that amount; with
    // `payback` at 0 the sign of `win` decides, so 5000 reads "Thắng" and 0 reads "Hòa".
    case L::MINI_TAIXIU:
        // A match with a refund reads so, with what it won beside it.
        return QStringList{id, when(e.time), amount(e.betMax), amount(e.betMin), amount(e.win),
                           e.payback >= 1 ? QStringLiteral("Hoàn trả ") + amount(e.win) : outcome(e.win)};
    case L::MINI_SPIN:
        // The single space fills the column whose title is blank; without it the later amounts
        // would slip one column to the left.
        return QStringList{id, when(e.time), QStringLiteral(" "), amount(e.bet), amount(e.gold), amount(e.koin)};
    case L::MINI_POKER:
        // The outcome follows `total`, not the `add` shown beside it, so a play with a gain but a
        // negative total reads "Thua".
        return QStringList{id, when(e.time), QStringLiteral(" "), amount(e.bet), amount(e.add), outcome(e.total)};
    case L::MINI_CAOTHAP:
        // The fourth cell joins turn and result, so turn 3 begins "3 - ". A side that is neither 1
        // nor 0 leaves its cell empty but still present, which keeps the amount in the last
        // column.
        return QStringList{id, when(e.time), amount(e.bet),
                           QString::number(e.turn) + QStringLiteral(" - ") + FaceConverter::ToString(e.result),
                           e.isHigh == 1   ? QStringLiteral("Trên")
                           : e.isHigh == 0 ? QStringLiteral("Dưới")
                                           : QString(),
                           amount(e.win)};
    default: return std::nullopt;
    }
}
