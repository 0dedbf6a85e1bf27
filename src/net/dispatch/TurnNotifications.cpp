/*
 * Routes the notifications of card play, such as turns, draws, melds, bets and pots, to the
 * client's events. addCardTurns runs once per dispatcher setup and builds a handler for each code
 * out of a marker, sometimes the request whose wait the notification ends, and a step that decodes
 * the payload and raises an event. Plain cases use the shared record step; the helpers above it
 * cover those that must store state, check the decoded turn or choose by lobby. The steps hold
 * references to the client and its events, so the client must outlive the routes.
 */
#include "NetFeedback.h"
#include "NotifyFamilies.h"
#include "NotifyRows.h"
#include "PlaceState.h"
#include "SessionState.h"
#include "ShellState.h"
#include "TableControls.h"
#include "codes/GameCodes.h"

#include <QJsonArray>
#include <QJsonObject>

using Tlmn = GameNotifyTypesCode_TLMNDL;
using Sam = GameNotifyTypesCode_SAM;
using Phom = GameNotifyTypesCode_PHOM;
using PhomAction = GameRequestTypesCode_PHOM;
using Lieng = GameNotifyTypesCode_LIENG;
using LiengAction = GameRequestTypesCode_LIENG;
using MauBinh = GameNotifyTypesCode_MAUBINH;

namespace NotifyFamilies {
using namespace NotifyRows;

namespace {
/// A played hand is kept as the table's last turn before anyone hears of it.
Step submitted(WarpClient& client)
{
    // An unreadable payload leaves the previous turnDataTemp in place, yet the event is still
    // raised with the empty reply, so subscribers must test it before use. The store happens even
    // when nobody listens.
    return [&client](WarpNotifyTypeCode, const QByteArray& payLoad) {
        const Reply<TurnData> turn = decode<TurnData>(client, payLoad);
        if (turn) {
            qCDebug(lcNotifications) << "turnDataTemp = data";
            SessionState::turnDataTemp = *turn;
        }
        // Raised after the store, so a subscriber that reads turnDataTemp finds this hand and not
        // the one before it.
        if (client.OnSubmitTurn.hasSubscribers())
            client.OnSubmitTurn.raise(turn);
    };
}

/// A card attached to a meld; when it was the player's own, the table asks whether another one fits.
Step attached(WarpClient& client)
{
    // Without subscribers the step ends early: neither the refusal nor the attach check below
    // runs.
    return [&client](WarpNotifyTypeCode code, const QByteArray& payLoad) {
        const Reply<PHOM_TurnData> turn = decode<PHOM_TurnData>(client, payLoad);
        if (!client.OnAttachCardToSuite.hasSubscribers())
            return;
        // Subscribers come first, and they also receive an empty reply; only afterwards is an
        // empty one refused. The attach check therefore runs when the listeners have already
        // handled this card.
        client.OnAttachCardToSuite.raise(turn);
        if (!turn)
            return refuse(code, QStringLiteral("no player who attached"));
        // Both guards are needed: me may be unset, and the live table may be gone by the time the
        // notification arrives. Another player's attachment stops here, since only the player's
        // own leads to a further offer.
        if (ShellState::me && turn->userId == ShellState::me->id)
            if (TableControls* table = TableControls::live("the attach check"))
                table->checkAttachCard();
    };
}

// For events that carry just a user id. Since a bare number cannot express a failed decode, an
// empty reply is refused here and never reaches the subscribers, unlike in submitted.
Step oneUser(WarpClient& client, Event<qint32>& event)
{
    return [&client, &event](WarpNotifyTypeCode code, const QByteArray& payLoad) {
        const Reply<TurnData> turn = decode<TurnData>(client, payLoad);
        if (!turn)
            return refuse(code, QStringLiteral("no player named"));
        if (event.hasSubscribers())
            event.raise(turn->userId);
    };
}

// Raises the event with two ids, the loser first and the winner second; subscribers must take them
// in that order. An empty reply is refused before the ids are read.
Step loserAndWinner(WarpClient& client)
{
    return [&client](WarpNotifyTypeCode code, const QByteArray& payLoad) {
        const Reply<TurnData> turn = decode<TurnData>(client, payLoad);
        if (!turn)
            return refuse(code, QStringLiteral("no players named"));
        if (client.OnThoi3Bich.hasSubscribers())
            client.OnThoi3Bich.raise(turn->loserId, turn->winnerId);
    };
}

/// The melds a Phỏm player laid down, read from the tree: each card as its own record.
std::optional<PHOM_TurnData> phomMelds(const QJsonObject& tree, QString& failure)
{
    // A missing key yields an undefined value, which is not an array, so it fails the same way as
    // a value of the wrong type. An empty list passes and gives a turn without melds.
    const QJsonValue suites = tree.value(QLatin1String("suites"));
    if (!suites.isArray()) {
        failure = QStringLiteral("the melds are not a list");
        return std::nullopt;
    }
    PHOM_TurnData turn;
    turn.userId = static_cast<qint32>(tree.value(QLatin1String("userId")).toDouble());
    for (const QJsonValue& suite : suites.toArray()) {
        // One malformed meld rejects the whole turn, so the table is not shown part of what was
        // laid down.
        if (!suite.isArray()) {
            failure = QStringLiteral("a meld is not a list of cards");
            return std::nullopt;
        }
        // A fresh list per meld keeps the grouping: [[a, b, c], [d, e, f, g]] becomes two entries
        // in suites, with three and four cards, in the order received.
        QList<CardData> cards;
        for (const QJsonValue& card : suite.toArray())
            cards << Json::read<CardData>(card);
        turn.suites << cards;
    }
    // The server sends the key only when it means yes, whatever its value.
    turn.check = tree.contains(QLatin1String("check"));
    return turn;
}

// Reads the payload as a tree instead of through decode, because the melds are nested lists. On
// failure it logs the reason and raises nothing, so subscribers always get a filled record.
void phomSubmitted(WarpClient& client, const QByteArray& payLoad)
{
    // Ends the wait before anything can return early; otherwise a missing subscriber or an
    // unreadable payload would let the request's time-out fire although the answer had come.
    client.StopTimeOut(PhomAction::SUBMIT_SUITE);
    if (!client.OnPHOMUserSubmitSuite.hasSubscribers())
        return;
    const std::optional<QJsonValue> tree = KivoMessagePack::DeserializeObject(payLoad);
    if (!tree || !tree->isObject()) {
        client.feedback().log(QStringLiteral("PHOM_USER_SUBMIT_SUITE data is null"), false);
        return;
    }
    QString failure;
    // The failure text is only meaningful when no turn comes back; phomMelds sets it on both of
    // its failing paths.
    std::optional<PHOM_TurnData> turn = phomMelds(tree->toObject(), failure);
    if (!turn) {
        client.feedback().log(QStringLiteral("PHOM_USER_SUBMIT_SUITE data in parsing: ") + failure, false);
        return;
    }
    client.OnPHOMUserSubmitSuite.raise(std::make_shared<PHOM_TurnData>(std::move(*turn)));
}

/// Submitted melds or an arrangement: which, the current lobby says.
Step suiteSubmitted(WarpClient& client)
{
    // Built once at registration and copied into the handler, whereas the lobby is read anew for
    // each notification. The same route thus stays right when the player moves between games.
    const Step arrangement = record(client, client.OnUserSubmitSuite);
    return [&client, arrangement](WarpNotifyTypeCode code, const QByteArray& payLoad) {
        switch (PlaceState::lobbyId()) {
        case LobbyId::MAUBINH:
            // The wait to end depends on the lobby, so it is stopped here and not named in
            // addCardTurns. The Phỏm branch leaves this to phomSubmitted.
            client.StopTimeOut(GameRequestTypesCode_MAUBINH::SUBMIT_SUITE);
            marker(client, {"USER_SUBMIT_SUITE", true});
            return arrangement(code, payLoad);
        case LobbyId::PHOM:
        case LobbyId::PHOM_SOLO:
            marker(client, {"PHOM_USER_SUBMIT_SUITE"});
            return phomSubmitted(client, payLoad);
        // In any other lobby the notification is dropped without a marker, and no wait is ended.
        default:
            return;
        }
    };
}
}  // namespace
}  // namespace NotifyFamilies

void NotifyFamilies::addCardTurns(NotifyDispatcher& dispatcher)
{
    WarpClient& c = dispatcher.client();
    // The codes come from several games' enums and are narrowed to one quint8 range, so games that
    // use the same number meet on one route. The generic parameter lets each enum be passed
    // without a cast at the call.
    auto add = [&dispatcher](auto code, Handler handler) { dispatcher.route(quint8(code), std::move(handler)); };
    // For events that carry a TurnData reply. Other record types call record directly, which takes
    // the type from the event it is given.
    auto turn = [&c](Event<Reply<TurnData>>& event) { return record(c, event); };
    // The code after the marker names the request whose wait this notification ends. Entries such
    // as WHITE_WIN name none.
    add(Tlmn::SUBMIT_TURN, handle(c, Marker{"SUBMIT_TURN"}, Tlmn::SUBMIT_TURN, submitted(c)));
    add(Tlmn::PASS_TURN, handle(c, Marker{"PASS_TURN"}, Tlmn::PASS_TURN, turn(c.OnPassTurn)));
    add(Tlmn::SET_TURN, handle(c, Marker{"SET_TURN"}, Tlmn::SET_TURN, turn(c.OnSetTurn)));
    add(Tlmn::WHITE_WIN, handle(c, Marker{"WHITE_WIN"}, turn(c.OnWhiteWin)));
    add(Sam::REQUEST_TURN, handle(c, Marker{"REQUEST_TURN"}, Sam::REQUEST_TURN, turn(c.OnRequestTurn)));
    add(Sam::CANCEL_TURN, handle(c, Marker{"CANCEL_TURN"}, Sam::CANCEL_TURN, turn(c.OnCancelTurn)));
    add(Sam::RED_ALERT, handle(c, Marker{"RED_ALERT"}, turn(c.OnRedAlert)));
    // Drawing and taking wait under separate codes, matching PHOM_GetOrTakeCard, which picks its
    // pending key from the type it sends.
    add(Phom::USER_GET_CARD, handle(c, Marker{"USER_GET_CARD"}, PhomAction::GET_CARD, record(c, c.OnUserGetCard)));
    add(Phom::USER_TAKE_CARD, handle(c, Marker{"USER_TAKE_CARD"}, PhomAction::TAKE_CARD, record(c, c.OnUserTakeCard)));
    add(Phom::ATTACH_CARD_TO_SUITE,
        handle(c, Marker{"ATTACH_CARD_TO_SUITE"}, PhomAction::ATTACH_CARD_TO_SUITE, attached(c)));
    // No marker is given here because suiteSubmitted writes the one that fits the lobby.
    add(Phom::USER_SUBMIT_SUITE, handle(c, suiteSubmitted(c)));
    add(Phom::CARDS_CHANGE, handle(c, Marker{"CARDS_CHANGE"}, turn(c.OnCardsChanged)));
    add(Phom::CANCEL_KEY_TURN, handle(c, Marker{"CANCEL_KEY_TURN"}, turn(c.OnCancelKeyTurn)));
    add(Phom::SHOW_HAND, handle(c, Marker{"SHOW_HAND"}, turn(c.OnShowHand)));
    add(Phom::SET_SUBMIT_SUITE, handle(c, Marker{"SET_SUBMIT_SUITE"}, turn(c.OnSetSubmitSuite)));
    add(Phom::SET_KEY_TURN, handle(c, Marker{"SET_KEY_TURN"}, turn(c.OnSetKeyTurn)));
    add(Lieng::NOTIFY_ON_CHICKEN_BET,
        handle(c, Marker{"NOTIFY_ON_CHICKEN_BET", true}, record(c, c.OnNotifyChickenBet)));
    add(Lieng::USER_RAISE, handle(c, Marker{"USER_RAISE", true}, LiengAction::USER_RAISE, turn(c.OnUserRaise)));
    add(Lieng::USER_CALL, handle(c, Marker{"USER_CALL", true}, LiengAction::USER_CALL, turn(c.OnUserCall)));
    add(Lieng::USER_FOLD, handle(c, Marker{"USER_FOLD", true}, LiengAction::USER_FOLD, turn(c.OnUserFold)));
    // Liêng's pot and Poker's split pot share the number and the event.
    add(Lieng::CALCULATE_POT, handle(c, Marker{"CALCULATE_POT", true}, turn(c.OnCalculatePot)));
    add(MauBinh::NOTIFY_CANCEL_SUBMIT_SUITE,
        handle(c, Marker{"NOTIFY_CANCEL_SUBMIT_SUITE", true}, GameRequestTypesCode_MAUBINH::CANCEL_SUBMIT_SUITE,
               turn(c.OnUserCancelSubmitSuite)));
    add(MauBinh::NOTIFY_COMPARE_CHI, handle(c, Marker{"NOTIFY_COMPARE_CHI", true}, record(c, c.OnCompareChi)));
    add(Phom::U_K, handle(c, Marker{"U_K"}, turn(c.OnUK)));
    add(Tlmn::DUT_3_BICH, handle(c, Marker{"DUT_3_BICH"}, oneUser(c, c.OnDut3Bich)));
    add(Tlmn::THOI_3_BICH, handle(c, Marker{"THOI_3_BICH"}, loserAndWinner(c)));
    add(GameNotifyTypesCode_POKER::NOTIFY_DEAL_CARD_IN_MATCH,
        handle(c, Marker{"DEAL_CARD_MATCH", true}, turn(c.OnPokerRound)));
    // The checked hand answers the dealer's check, so it ends the check's wait.
    add(GameNotifyTypesCode_XIDACH::NOTIFY_USER_CHECK_CARD,
        handle(c, Marker{"NOTIFY_USER_CHECK_CARD", true}, GameRequestTypesCode_XIDACH::XIDACH_USER_CHECK,
               turn(c.OnUserCheckCard)));
}
