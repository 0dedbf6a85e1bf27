/*
 * Handles the replies to in-room actions, from result byte to client event. addInRoom installs one
 * route, and branchOf sends result 0 to succeeded, 4 to actionRefused and the bet results to
 * betRefused. A success is passed to a function chosen by the current lobby, which ends the
 * matching pending wait and raises an event if it has subscribers. Refusals are looked up in two
 * static tables whose rows name the waits to end, the toast, the event and the top-up prompt; tell
 * carries a row out.
 */
#include "LobbyShell.h"
#include "NetFeedback.h"
#include "PlaceState.h"
#include "ResponseFamilies.h"
#include "ResponseRows.h"
#include "ShellState.h"
#include "TableControls.h"
#include "codes/GameCodes.h"

#include <QJsonObject>

// The replies to actions at a table, a slot, the roulette and the lottery: all
// of them answer UPDATE_PEERS. A success is read by the current lobby and the
// payload's "type"; a refusal by the result and the refused action.

namespace ResponseFamilies {
using namespace ResponseRows;

namespace {
using namespace std::chrono_literals;
using Slot = GameRequestTypesCode_SLOT;
using Xeng = GameRequestTypesCode_XENG;
using Casino = GameNotifyTypesCode_XOCDIA;
// The one request code that all these replies answer; it also labels the unreadable payloads
// passed to refuse.
constexpr auto inRoom = WarpRequestTypeCode::UPDATE_PEERS;

bool isSlotLobby(LobbyId lobby)
{
    // The fruit slot, XENG_HOAQUA, is left out on purpose of this list: it has its own entry in
    // successOf and another payload type.
    static const QList<LobbyId> slotLobbies{LobbyId::SLOT,  LobbyId::SLOT2, LobbyId::SLOT3,
                                            LobbyId::SLOT4, LobbyId::SLOT5, LobbyId::SLOT6,
                                            LobbyId::SLOT7, LobbyId::SLOT8, LobbyId::SLOT9};
    return slotLobbies.contains(lobby);
}

/// The payload's "type", its whole part; none when it has none.
std::optional<qint32> typeOf(const QJsonValue& tree)
{
    // A tree that is not an object gives an empty object here, so it ends as "no type" too.
    const QJsonValue type = tree.toObject().value(QLatin1String("type"));
    if (!type.isDouble())
        return std::nullopt;
    // The cast drops the fraction, so 202.0 and 202.7 both give 202. A type sent as a string has
    // already been turned away.
    return static_cast<qint32>(type.toDouble());
}

void log(WarpClient& client, const QString& line) { client.feedback().log(line, false); }

void notify(WarpClient& client, const QString& text)
{
    // Toasts in this file all pass through here, so they share one kind and one duration argument.
    client.feedback().toast(text, NetFeedback::ToastKind::Notification, 1s);
}

void topUp()
{
    // Without a live shell there is nowhere to show the prompt, and the call does nothing.
    if (LobbyShell* shell = LobbyShell::live("the top-up prompt"))
        shell->showPopopTopUp();
}

/// A history of the lobby's game, under the id the history screens know it by.
void history(WarpClient& client, const QByteArray& payLoad, QList<HistoryBase> SLOT_ResultData::*list,
             Event<QList<HistoryBase>, LobbyId>& event, LobbyId id)
{
    // Callers end the wait before coming here, so an unreadable history does not leave it running.
    // The member pointer picks the list: slotHistory for slots and the fruit slot, history for
    // roulette and lottery.
    const Reply<SLOT_ResultData> data = decode<SLOT_ResultData>(client, payLoad);
    if (!data)
        return refuse(inRoom, QStringLiteral("the history is not readable"));
    if (event.hasSubscribers())
        event.raise((*data).*list, id);
}

// Successes, by lobby

void slotSucceeded(WarpClient& client, const std::optional<QJsonValue>& tree, const QByteArray& payLoad)
{
    // Checked here because succeeded hands slots the tree before its own check. No wait is ended
    // in this case, since the action is unknown.
    if (!tree) {
        log(client, QStringLiteral("OnResponse: slot data is null"));
        return;
    }
    // -1 stands for a missing type; it matches no case and falls to default.
    switch (typeOf(*tree).value_or(-1)) {
    case 202:
        // The wait ends even if nobody listens to the event below.
        client.StopTimeOut(Slot::START_MATCH);
        log(client, QStringLiteral("------------GameRequestTypesCode_SLOT.START_MATCH---------------"));
        // The listener gets the parsed tree itself, not a decoded record.
        if (client.OnSlotStart.hasSubscribers())
            client.OnSlotStart.raise(*tree);
        return;
    // Every slot's history goes out as the first slot's: its screen is shared.
    case 221:
        client.StopTimeOut(Slot::GET_JACKPOT_HISTORY);
        log(client, QStringLiteral("------------GameRequestTypesCode_SLOT.GET_JACKPOT_HISTORY---------------"));
        return history(client, payLoad, &SLOT_ResultData::slotHistory, client.OnJackpotHistory, LobbyId::SLOT);
    case 222:
        client.StopTimeOut(Slot::GET_USER_HISTORY);
        log(client, QStringLiteral("------------GameRequestTypesCode_SLOT.GET_USER_HISTORY---------------"));
        return history(client, payLoad, &SLOT_ResultData::slotHistory, client.OnUserHistory, LobbyId::SLOT);
    default:
        return;
    }
}

// Roulette borrows the slot keys for its waits, and it reads its entries from the history list
// instead of slotHistory.
void rouletteSucceeded(WarpClient& client, const QJsonValue& tree, const QByteArray& payLoad)
{
    switch (typeOf(tree).value_or(-1)) {
    case 202:
        client.StopTimeOut(Slot::START_MATCH);
        log(client, QStringLiteral("------------GameRequestTypesCode_ROULETTE.START_MATCH---------------"));
        if (client.OnStartSpinRoullet.hasSubscribers())
            client.OnStartSpinRoullet.raise(tree);
        return;
    case 222:
        client.StopTimeOut(Slot::GET_USER_HISTORY);
        log(client, QStringLiteral("------------GameRequestTypesCode_ROULETTE.GET_USER_HISTORY---------------"));
        return history(client, payLoad, &SLOT_ResultData::history, client.OnUserHistory, LobbyId::ROULETTE);
    default:
        return;
    }
}

void fruitSlotSucceeded(WarpClient& client, const QJsonValue&, const QByteArray& payLoad)
{
    // The whole reply is decoded first and the type is read from the record, so the tree parameter
    // stays unused. An unreadable reply ends no wait.
    const Reply<XengResponse> spin = decode<XengResponse>(client, payLoad);
    if (!spin) {
        log(client, QStringLiteral("OnResponse: slot data is null"));
        return;
    }
    qCDebug(lcResponses).noquote() << "--------------------------------------->  "
                                          + QString::number(spin->result.winChips);
    // Shared by the three types that raise a XengResponse event: end the wait, log, then raise.
    // Type 222 stays outside because it decodes a history.
    auto raise = [&](RequestCode key, const char* line, Event<Reply<XengResponse>>& event) {
        client.StopTimeOut(key);
        log(client, QString::fromLatin1(line));
        if (event.hasSubscribers())
            event.raise(spin);
    };
    switch (spin->type) {
    case 202:
        return raise(Xeng::START_MATCH, "------------GameRequestTypesCode_XENG.START_MATCH---------------",
                     client.OnXengStart);
    case 222:
        // The history wait is kept under the slot key, although the other cases here use Xeng
        // keys.
        client.StopTimeOut(Slot::GET_USER_HISTORY);
        log(client, QStringLiteral("------------GameRequestTypesCode_XENG.GET_USER_HISTORY---------------"));
        return history(client, payLoad, &SLOT_ResultData::slotHistory, client.OnUserHistory, LobbyId::XENG_HOAQUA);
    case 231:
        return raise(Xeng::RECEIVE_MONEY, "------------GameRequestTypesCode_XENG.RECEIVE_MONEY---------------",
                     client.OnXengReceiveMoney);
    case 232:
        return raise(Xeng::BET_TAI_XIU, "------------GameRequestTypesCode_XENG.BET_TAI_XIU---------------",
                     client.OnXengBetTaiXiu);
    default:
        return;
    }
}

/// A dealer Tài Xỉu bet: the dealer table listens to one event, a seat to the other.
void betPlaced(WarpClient& client, const QByteArray& payLoad)
{
    // One listener is served: OnSetBet comes first, and OnNotifySetBet is tried just when nobody
    // listens to it. With no listener at all, the payload is not decoded and both waits keep
    // running.
    if (client.OnSetBet.hasSubscribers()) {
        client.StopTimeOut(Casino::NOTIFY_USER_SET_BET);
        client.OnSetBet.raise(decode<CasinoTurnData>(client, payLoad));
    } else if (client.OnNotifySetBet.hasSubscribers()) {
        Reply<CasinoTurnData> bet = decode<CasinoTurnData>(client, payLoad);
        // The seat's wait is known by the action's name, the dealer table's by the notice's name,
        // so each branch ends a different key.
        client.StopTimeOut(GameRequestTypesCode_BACAY::USER_SET_BET);
        client.OnNotifySetBet.raise(bet);
    }
}

void dealerTaiXiuSucceeded(WarpClient& client, const QJsonValue& tree, const QByteArray& payLoad)
{
    // A reply without a type is taken as a placed bet; a type other than 219 or 214 is ignored.
    const std::optional<qint32> type = typeOf(tree);
    if (!type)
        return betPlaced(client, payLoad);
    if (*type == 219) {
        // Clearing bets may be waited for under the notice's name or the action's name, so both
        // keys are ended.
        client.StopTimeOut(Casino::NOTIFY_USER_CLEAR_BET);
        client.StopTimeOut(GameRequestTypesCode_XOCDIA::USER_CLEAR_BET);
        if (client.OnTaiXiuClearBet.hasSubscribers())
            client.OnTaiXiuClearBet.raise(WarpClient::kept(payLoad));
    } else if (*type == 214) {
        // Ended before looking for listeners, unlike in betPlaced, so this wait stops even when
        // nobody is subscribed.
        client.StopTimeOut(GameRequestTypesCode_XOCDIA::USER_SET_BET);
        Reply<CasinoTurnData> bet = decode<CasinoTurnData>(client, payLoad);
        if (client.OnSetBet.hasSubscribers())
            client.OnSetBet.raise(bet);
        else if (client.OnNotifySetBet.hasSubscribers())
            client.OnNotifySetBet.raise(bet);
    }
}

void xiDachSucceeded(WarpClient& client, const QJsonValue& tree, const QByteArray& payLoad)
{
    // An empty optional also compares unequal to 208, so a reply without a type returns here.
    if (typeOf(tree) != 208)
        return;
    log(client, QStringLiteral("------------USER_GET_CARD---------------"));
    // The key comes from the PHOM enum, where GET_CARD is 208, the same number as tested above.
    client.StopTimeOut(GameRequestTypesCode_PHOM::GET_CARD);
    if (client.OnUserGetCardXiDach.hasSubscribers())
        client.OnUserGetCardXiDach.raise(decode<PHOM_TurnData>(client, payLoad));
}

void lotterySucceeded(WarpClient& client, const QJsonValue& tree, const QByteArray& payLoad)
{
    switch (typeOf(tree).value_or(-1)) {
    case 221: {
        client.StopTimeOut(Slot::GET_JACKPOT_HISTORY);
        log(client, QStringLiteral("------------GameRequestTypesCode_SLOT.GET_JACKPOT_HISTORY---------------"));
        // Decoded here and not through history, because the event takes the results list and no
        // lobby id.
        const Reply<SLOT_ResultData> data = decode<SLOT_ResultData>(client, payLoad);
        if (!data)
            return refuse(inRoom, QStringLiteral("the results are not readable"));
        if (client.OnLotteryRoom.hasSubscribers())
            client.OnLotteryRoom.raise(data->results);
        return;
    }
    case 222:
        client.StopTimeOut(Slot::GET_USER_HISTORY);
        log(client, QStringLiteral("------------GameRequestTypesCode_SLOT.GET_USER_HISTORY---------------"));
        return history(client, payLoad, &SLOT_ResultData::history, client.OnUserHistory, LobbyId::LOTTERY_GAMES);
    default:
        // Any type other than 221 and 222, a missing one included, ends the history wait as well,
        // but raises no event.
        client.StopTimeOut(Slot::GET_USER_HISTORY);
        log(client, QStringLiteral("------------GameRequestTypesCode_LOTTERY.GET_ROOM---------------"));
        return;
    }
}

/// Card and dealer tables: only the player list is answered here, the rest by notifications.
void tableSucceeded(WarpClient& client, const QJsonValue&, const QByteArray& payLoad)
{
    // The decoded record carries both the type and the users, so the tree is not needed; the
    // parameter is there to fit the Success signature.
    const Reply<UpdatePeerData> peers = decode<UpdatePeerData>(client, payLoad);
    if (!peers)
        return refuse(inRoom, QStringLiteral("the reply is not readable"));
    // Success replies to other actions stop here without ending their waits; the notices do that.
    if (peers->type != 220)
        return;
    // The wait is kept under the request name GET_PLAYERS_IN_ROOM, not under a game's action code.
    client.StopTimeOut(WarpRequestTypeCode::GET_PLAYERS_IN_ROOM);
    log(client, QStringLiteral("------------GET_PLAYERS_IN_ROOM---------------"));
    if (client.OnGetPlayers.hasSubscribers())
        client.OnGetPlayers.raise(peers->users);
}

using Success = void (*)(WarpClient& client, const QJsonValue& tree, const QByteArray& payLoad);

Success successOf(LobbyId lobby)
{
    // A lobby with its own reply format needs a row here; one without a row is treated as a card
    // or dealer table.
    static const QHash<LobbyId, Success> byLobby{
        {LobbyId::ROULETTE, rouletteSucceeded},     {LobbyId::XENG_HOAQUA, fruitSlotSucceeded},
        {LobbyId::TAIXIU2, dealerTaiXiuSucceeded},  {LobbyId::XIDACH, xiDachSucceeded},
        {LobbyId::LOTTERY_GAMES, lotterySucceeded},
    };
    return byLobby.value(lobby, tableSucceeded);
}

void succeeded(WarpClient& client, int, const QByteArray& payLoad)
{
    // This is the lobby at the time the reply arrives, so a reply that comes after a change of
    // lobby is read by the new lobby's rules.
    const LobbyId lobby = PlaceState::lobbyId();
    const std::optional<QJsonValue> tree = KivoMessagePack::DeserializeObject(payLoad);
    // Slots leave before the attachment check, so a type 210 there reaches their default case and
    // is ignored.
    if (isSlotLobby(lobby))
        return slotSucceeded(client, tree, payLoad);
    if (!tree)
        return refuse(inRoom, QStringLiteral("the reply is not readable"));
    // An attachment is confirmed alike in every lobby.
    if (typeOf(*tree) == 210) {
        // The wait ends first; the buttons are touched only if a table is live.
        client.StopTimeOut(GameRequestTypesCode_PHOM::ATTACH_CARD_TO_SUITE);
        if (TableControls* table = TableControls::live("the table buttons after an attach"))
            table->SetAllButtons(false, {"submit_btn", "PHOM_gui_btn", "PHOM_xep_btn"});
        return;
    }
    successOf(lobby)(client, *tree, payLoad);
}

// Refusals

/// What a refused action tells the player.
struct Refusal {
    // Compared with the type in the refusal's payload; tables are searched from the top and the
    // first match is used.
    qint32 type;
    // Ended before anything is shown. An empty list ends no wait.
    QList<RequestCode> cancels;
    // Null means no toast. An empty string still means a toast, whose words refusalText picks by
    // type.
    const char* toast = nullptr;
    /// Raised after the toast; with `onlyWithoutListener`, the toast shows only when nobody listens.
    Event<> WarpClientEvents::*failed = nullptr;
    // The rows set these members by position, so a new member belongs at the end, or the flags in
    // the rows would shift.
    bool onlyWithoutListener = false;
    bool topUp = false;
    /// Refused because the match had ended by the time it came: nothing to tell the player.
    bool quietAfterMatch = false;
};

// Reached just for rows with a non-null toast, so type 202 in the bet table, whose toast is null,
// does not get these words.
QString refusalText(const Refusal& refusal, const BaseData& reason)
{
    switch (refusal.type) {
    case 202:
        // The server's own words tell a missing player from one who is not ready.
        return QString::fromUtf8(reason.desc.contains(QLatin1String("enough")) ? "Chưa đủ người chơi"
                                                                               : "Người chơi chưa sẵn sàng");
    case 230:
        // Without a known user the sentence ends with the word for a player, not for the dealer.
        return QStringLiteral("Bạn chưa thể đứng lên trong khi ")
               + QString::fromUtf8(ShellState::me && ShellState::me->owner ? "làm cái" : "chơi");
    default:
        // The literals hold Vietnamese text in UTF-8, so they are decoded as such and not as
        // Latin-1.
        return QString::fromUtf8(refusal.toast);
    }
}

void tell(WarpClient& client, const Refusal& refusal, const BaseData& reason)
{
    // Comes before the early return below, so a dropped refusal still ends its waits.
    for (const RequestCode& key : refusal.cancels)
        client.StopTimeOut(key);
    // Example: a refused raise (215) that arrives when isGameStarted is false is logged and
    // dropped, with no toast; during a match it shows its toast.
    if (refusal.quietAfterMatch && !PlaceState::isGameStarted) {
        log(client, QStringLiteral("a refusal of action %1 after the match: dropped").arg(refusal.type));
        return;
    }
    if (refusal.topUp)
        topUp();
    // The row stores a pointer to a member of the events class; applied to this client it gives
    // the actual event, or null if the row has none.
    Event<>* failed = refusal.failed ? &(client.*refusal.failed) : nullptr;
    const bool listened = failed && failed->hasSubscribers();
    // For type 210 the toast is left out when canNotAttachAnyCard has a subscriber, which then
    // tells the player itself. Type 204 shows its toast and raises its event.
    if (refusal.toast && !(refusal.onlyWithoutListener && listened))
        notify(client, refusalText(refusal, reason));
    if (listened)
        failed->raise();
}

const QList<Refusal>& actionRefusals()
{
    using Tlmn = GameNotifyTypesCode_TLMNDL;
    using Phom = GameRequestTypesCode_PHOM;
    using Lieng = GameRequestTypesCode_LIENG;
    // Rows read: type, waits, toast, event, onlyWithoutListener, topUp, quietAfterMatch. Types 202
    // and 230 carry an empty toast so that refusalText writes the words; a null there would
    // silence them.
    static const QList<Refusal> refusals{
        {20, {Phom::TAKE_CARD}, "Không thể ăn được"},
        {209, {Phom::TAKE_CARD}, "Không thể ăn được"},
        {202, {WarpNotifyTypeCode::START_MATCH}, ""},
        {203, {Tlmn::PASS_TURN}, "Không thể bỏ lượt"},
        {204, {Tlmn::SUBMIT_TURN}, "Đánh bài không hợp lệ", &WarpClientEvents::OnSubmitFailed},
        {205, {WarpRequestTypeCode::SET_UNREADY}, "Đang trong ván chơi, không thể bỏ sẵn sàng"},
        {208, {Phom::GET_CARD}, "Không thể bốc được"},
        {210, {Phom::ATTACH_CARD_TO_SUITE}, "Không thể gửi được", &WarpClientEvents::canNotAttachAnyCard, true},
        {211, {Phom::SUBMIT_SUITE}, "Phỏm ko hợp lệ", &WarpClientEvents::OnSubmitSuiteFailed},
        {228, {}, "Vui lòng đợi hết thời gian bán cửa"},
        // A bet tapped as the hand closes is refused by a server that has ended it.
        {215, {Lieng::USER_RAISE}, "Không thể tố", nullptr, false, false, true},
        {216, {Lieng::USER_CALL}, "Không thể theo", nullptr, false, false, true},
        {217, {Lieng::USER_FOLD}, "Không thể úp bỏ", nullptr, false, false, true},
        // The seat button waits under the notice's name: the refusal ends that wait too.
        {230, {GameRequestTypesCode_XOCDIA::USER_STAND_UP, Casino::NOTIFY_USER_STAND_UP}, ""},
    };
    return refusals;
}

// Both refusal paths read the payload here; an empty result means it was unreadable and already
// reported, so the caller just returns.
std::optional<BaseData> refusalReason(WarpClient& client, const QByteArray& payLoad)
{
    const Reply<BaseData> reason = decode<BaseData>(client, payLoad);
    if (!reason) {
        refuse(inRoom, QStringLiteral("the refusal is not readable"));
        return std::nullopt;
    }
    return *reason;
}

void actionRefused(WarpClient& client, int, const QByteArray& payLoad)
{
    log(client, QStringLiteral("------------BAD_REQUEST---------------"));
    const std::optional<BaseData> reason = refusalReason(client, payLoad);
    if (!reason)
        return;
    qCDebug(lcResponses).noquote() << "------------BAD_REQUEST LINE 3104--------------- " << reason->type
                                   << reason->desc;
    // Example: type 204 finds its row, ends the SUBMIT_TURN wait, shows the toast and raises
    // OnSubmitFailed if it has a subscriber.
    for (const Refusal& refusal : actionRefusals())
        if (refusal.type == reason->type)
            return tell(client, refusal, *reason);
    // A type without a row still gets a general toast with its number, such as (999), but no wait
    // is ended, since none is known for it.
    const QString type = QString::number(reason->type);
    log(client, QStringLiteral("BAD_REQUEST: (") + type + QStringLiteral(")") + reason->desc);
    notify(client, QStringLiteral("Có lỗi xảy ra, vui lòng thử lại (") + type + QStringLiteral(")"));
}

/// A refused bet, or a refused move of the dealer seat or a pot.
struct BetRefusal {
    // Result bytes that share this row, such as 15 and 24. Each must also be a key in branchOf, or
    // the row is not reached.
    QList<int> results;
    /// What every refusal of these results does first.
    bool cancelsBet;
    // Null writes no log line, as for result 32.
    const char* line;
    // What to do for each refused action under these results; the type comes from the payload.
    QList<Refusal> byType;
};

const QList<BetRefusal>& betRefusals()
{
    // A bet of dealer Tài Xỉu or Ba Cây waits under the action's own name: the refusal ends that wait too.
    const QList<RequestCode> bet{Casino::NOTIFY_USER_SET_BET, GameRequestTypesCode_XOCDIA::USER_SET_BET};
    // Results 15 and 24 also answer owner, pot and start actions, so they do not end the bet wait
    // up front; the matching row names its own waits. Example: 15 with type 225 ends the
    // NOTIFY_USER_TAKE_OWNER wait and opens the top-up prompt, with no toast.
    static const QList<BetRefusal> refusals{
        {{12}, true, "------------ROOM_STARTED---------------", {{214, bet, "Hiện tại chưa thể đặt cửa"}}},
        {{15, 24},
         false,
         "------------INVALID_CHIP_MIN_BET | INVALID_CHIP---------------",
         {{214, bet, nullptr, nullptr, false, true},
          {225, {Casino::NOTIFY_USER_TAKE_OWNER}, nullptr, nullptr, false, true},
          {227, {Casino::NOTIFY_OWNER_SELL_POT}, "Không thể bán quá 3 cửa!!!"},
          {228, {Casino::NOTIFY_USER_BUY_POT}, "Hiện tại chưa được mua cửa!!!"},
          {224, {}, nullptr, nullptr, false, true},
          {202, {Slot::START_MATCH}, nullptr, &WarpClientEvents::OnSlotStartFailed, false, true}}},
        {{22},
         true,
         "------------INVALID_CHIP_MAX_BET---------------",
         {{214, bet, nullptr, nullptr, false, true}, {215, {}, nullptr, nullptr, false, true}}},
        {{32}, true, nullptr, {{214, bet, "Bạn không thể đặt quá 3 cửa"}}},
        {{51},
         true,
         "------------INVALID_CHIP_MAX_BET_PER_POT---------------",
         {{214, bet, "Mỗi cửa chỉ được đặt 20 lần mức cược"}}},
    };
    return refusals;
}

void betRefused(WarpClient& client, int result, const QByteArray& payLoad)
{
    for (const BetRefusal& refusal : betRefusals()) {
        if (!refusal.results.contains(result))
            continue;
        // Done before the payload is read, so an unreadable refusal still ends this wait.
        if (refusal.cancelsBet)
            client.StopTimeOut(Casino::NOTIFY_USER_SET_BET);
        if (refusal.line)
            log(client, QString::fromLatin1(refusal.line));
        const std::optional<BaseData> reason = refusalReason(client, payLoad);
        if (!reason)
            return;
        // Example: result 51 with type 214 ends both bet keys and shows the limit of 20 stakes per
        // pot.
        for (const Refusal& byType : refusal.byType)
            if (byType.type == reason->type)
                return tell(client, byType, *reason);
        // A type without a row ends quietly here; unlike in actionRefused, there is no general
        // toast.
        return;
    }
}

using Branch = void (*)(WarpClient& client, int result, const QByteArray& payLoad);

Branch branchOf(int result)
{
    // Bet results appear both here and in betRefusals, so a new one must be added in both places.
    static const QHash<int, Branch> byResult{
        {0, succeeded},   {4, actionRefused}, {12, betRefused}, {15, betRefused},
        {22, betRefused}, {24, betRefused},   {32, betRefused}, {51, betRefused},
    };
    // Null tells the route to leave the reply alone.
    return byResult.value(result, nullptr);
}
}  // namespace
}  // namespace ResponseFamilies

void ResponseFamilies::addInRoom(ResponseDispatcher& dispatcher)
{
    WarpClient& client = dispatcher.client();
    // The reference capture binds to the dispatcher's client, not to the local name, so it holds
    // after this function returns for as long as that client lives.
    dispatcher.route(inRoom, [&client](WarpRequestTypeCode, int resultCode, const QByteArray& payLoad) {
        // Any other result is no answer to an action: nothing is cancelled.
        if (const Branch branch = branchOf(resultCode))
            branch(client, resultCode, payLoad);
    });
}
