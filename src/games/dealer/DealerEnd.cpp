#include "DealerEnd.h"

#include "KivoMessagePack.h"
#include "UILogView.h"
#include "Ultility.h"
#include "ZODIR.h"
#include "dealer/IGUIM_Casino.h"

#include <array>

namespace {
/// The keys of the end record whose absence matters.
struct UserKeys {
    qint32 id = 0;
    std::optional<Properties> properties;
    RECORD_FIELDS(id, properties)
};
struct EndKeys {
    std::optional<QList<UserData>> users;
    std::optional<UserKeys> user;
    std::optional<qint64> gold;
    RECORD_FIELDS(users, user, gold)
};

/// Which lobbies show everyone's result, and which the player's own alone.
struct Shown {
    LobbyId lobby;
    bool everyone;
};
constexpr std::array<Shown, 4> shownAt{{{LobbyId::XOCDIA, true},
                                        {LobbyId::BAUCUA, true},
                                        {LobbyId::XOCDIA_OLD, false},
                                        {LobbyId::BAUCUA_OLD, false}}};

/// The deals the live table's controller has begun; none without one.
std::optional<quint64> dealsBegun()
{
    const IGUIM_Casino* table = IGUIM_Casino::instance();
    const auto* manager = table ? qobject_cast<const CasinoGameManager*>(table->gameManager.data()) : nullptr;
    return manager ? std::optional<quint64>(manager->dealsBegun()) : std::nullopt;
}

bool showsEveryone()
{
    const LobbyId lobby = PlaceState::lobbyId();
    for (const Shown& row : shownAt)
        if (row.lobby == lobby)
            return row.everyone;
    return false;
}
}  // namespace

std::optional<DealerEnd::Record> DealerEnd::result(const QByteArray& payLoadBytes)
{
    IGUIM_Casino::SetTime(0);
    WarpClient* client = WarpClient::wc;
    if (!client)
        return std::nullopt;
    const std::optional<CasinoTurnData> data =
        KivoMessagePack::DeserializeObject<CasinoTurnData>(payLoadBytes, WarpContentTypeCode::MESSAGE_PACK,
                                                           client->feedback());
    // The record's result says which faces the bowl shows; a record without one shows nothing.
    if (!data || (data->vi.face.isEmpty() && data->vi.faces.isEmpty() && data->vi.results.isEmpty())) {
        UILogView::Log(QStringLiteral("_wc_OnEndMatch: no result in the record"));
        return std::nullopt;
    }
    Record record{*data};
    if (const std::optional<EndKeys> keys = KivoMessagePack::DeserializeObject<EndKeys>(
            payLoadBytes, WarpContentTypeCode::MESSAGE_PACK, client->feedback())) {
        record.hasUsers = keys->users.has_value();
        record.hasUser = keys->user.has_value();
        record.hasProperties = keys->user && keys->user->properties;
        record.hasGold = keys->gold.has_value();
    }
    return record;
}

Routine DealerEnd::play(std::span<const Step> steps, Record record)
{
    const std::optional<quint64> dealt = dealsBegun();
    bool overtaken = false;
    for (const Step& step : steps) {
        if (step.leftOut && step.leftOut(record))
            continue;
        if (!overtaken) {
            co_await wait(stepGap);
            // A table that deals faster than the payout plays: the new match's board is cleared and its bets
            // come; this match's chips and results would stand among them.
            overtaken = dealsBegun() != dealt;
            if (overtaken)
                UILogView::Log(QStringLiteral("the next match is dealt: the payout keeps its balances alone"));
        }
        if (!overtaken)
            step.act(record);
        else if (step.keep)
            step.keep(record);
    }
}

QList<qint32> DealerEnd::onBoard(const QList<qint32>& pots)
{
    QList<qint32> kept;
    for (const qint32 pot : pots)
        if (pot >= 1 && pot <= static_cast<qint32>(IGUIM_Casino::XOCDIA_namePots.size()))
            kept.append(pot);
    return kept;
}

QList<UserData> DealerEnd::shown(const Record& record)
{
    if (!record.hasUsers)
        return {};
    if (showsEveryone())
        return record.data.users;
    return record.hasUser ? QList<UserData>{record.data.user} : QList<UserData>{};
}

void DealerEnd::placeShown(const Record& record)
{
    // The balances are the records' own: the change is the texts', not the seats'.
    QList<UserData> users = shown(record);
    for (UserData& user : users)
        user.chipChange = 0;
    if (!users.isEmpty())
        IGUIM_Casino::SetUsers(users);
}

void DealerEnd::keepBalances(const Record& record)
{
    QHash<qint32, PlayerView*>* board = IGUIM_Casino::GetPlayersOnBoard();
    if (!board)
        return;
    for (const UserData& user : shown(record)) {
        PlayerView* seat = board->value(user.id);
        if (!seat || !seat->userData() || seat->userData()->id != user.id)
            continue;
        // The seat's own record keeps its name and tag; its amount is the record's.
        seat->userData()->gold = user.gold;
        if (seat->moneyView)
            seat->moneyView->FillDataPlayer(seat->userData(), false);
        if (!ZODIR::me || ZODIR::me->id != user.id)
            continue;
        ZODIR::me->gold = user.gold;
        if (ZODIR* shell = ZODIR::instance(); shell && shell->meView)
            shell->meView->FillMoney(*ZODIR::me);
    }
}

QString DealerEnd::coinText(qint64 change)
{
    return Ultility::ChangeText(change, ZODIR::currentMoney.name);
}

void DealerEnd::resultTexts(const Record& record)
{
    for (const UserData& user : shown(record)) {
        if (user.chipChange == 0)
            continue;
        const bool won = user.chipChange > 0;
        IGUIM_Casino::SpawnResultTexts(user.id, won ? QStringLiteral("Thắng") : QStringLiteral("Thua"),
                                       coinText(user.chipChange), won);
    }
}
