/*
 * Gives each game its own scoped enums of action, notice and result numbers, registered with Qt so
 * that a value's name can be read at run time. A number means something only together with its
 * game: 43 is CALCULATE_POT in the LIENG tables and NOTIFY_SPLIT_POT in the POKER one. Two macros
 * hold the lists that XOCDIA and BAUCUA share, and they are undefined again before the namespace
 * closes. The using lines at the end let callers write the enums without the namespace, so a new
 * enum needs both its Q_ENUM_NS line and its using line.
 */
#pragma once
#include <QMetaEnum>
#include <QObject>

/// Each game's own codes. The in-room action codes are the action number in
/// the "type" of an UPDATE_PEERS request and its response, and their names are
/// the actions' pending keys: games that name an action alike share its key.
/// The notification codes are the notify bytes of a game's notifications; the
/// result codes give a game's meaning to a response's result byte.
namespace GameCodes {
// Gives the namespace a meta-object. The Q_ENUM_NS lines register their enums in it and do not
// work without it.
Q_NAMESPACE

// The two plate tables (Xóc Đĩa and Bầu Cua) share every action and notice code.
#define PLATE_TABLE_ACTIONS                                                                                            \
    USER_SET_BET = 214, USER_CLEAR_BET = 219, USER_SIT_DOWN = 224, USER_TAKE_OWNER = 225, USER_PASS_OWNER = 226,     \
    OWNER_SELL_POT = 227, USER_BUY_POT = 228, OWNER_TAKE_ALL = 229, USER_STAND_UP = 230
#define PLATE_TABLE_NOTICES                                                                                            \
    END_MATCH = 10, START_MATCH = 6, NOTIFY_USER_SET_BET = 38, NOTIFY_USER_CLEAR_BET = 58, ROOM_STATE_CHANGED = 14,   \
    NOTIFY_USER_SIT_CHANGED = 63, NOTIFY_USER_TAKE_OWNER = 64, NOTIFY_USER_PASS_OWNER = 65,                          \
    NOTIFY_OWNER_SELL_POT = 66, NOTIFY_USER_BUY_POT = 67, NOTIFY_OWNER_TAKE_ALL = 68, NOTIFY_RETURN_BET = 69,        \
    NOTIFY_USER_STAND_UP = 70

enum class GameRequestTypesCode_TLMN : qint32 { PASS_TURN = 203, SUBMIT_TURN = 204 };
// The action PASS_TURN is 203 while the notice PASS_TURN is 12. The shared name, not the number,
// ties the two, so renaming one side alone would split their pending key.
Q_ENUM_NS(GameRequestTypesCode_TLMN)

enum class GameRequestTypesCode_TLMNDL : qint32 { PASS_TURN = 203, SUBMIT_TURN = 204 };
Q_ENUM_NS(GameRequestTypesCode_TLMNDL)

enum class GameRequestTypesCode_SAM : qint32 { PASS_TURN = 203, SUBMIT_TURN = 204, REQUEST_TURN = 206, CANCEL_TURN = 207 };
// REQUEST_TURN and CANCEL_TURN are 206 and 207 as actions, but 26 and 27 in the notice enum of the
// same game.
Q_ENUM_NS(GameRequestTypesCode_SAM)

enum class GameRequestTypesCode_PHOM : qint32 {
    SUBMIT_TURN = 204,
    // XIDACH replies use this key too: a reply of type 208 in that lobby ends the GET_CARD wait.
    GET_CARD = 208,
    TAKE_CARD = 209,
    // A successful reply of type 210 is handled before the choice by lobby, slot lobbies excepted.
    ATTACH_CARD_TO_SUITE = 210,
    SUBMIT_SUITE = 211,
};
Q_ENUM_NS(GameRequestTypesCode_PHOM)

enum class GameRequestTypesCode_MAUBINH : qint32 { SUBMIT_SUITE = 211, CANCEL_SUBMIT_SUITE = 218 };
// SUBMIT_SUITE has the same name and number as in the PHOM enum, so a refusal of type 211 takes
// the same row for both games.
Q_ENUM_NS(GameRequestTypesCode_MAUBINH)

enum class GameRequestTypesCode_BACAY : qint32 { SUBMIT_TURN = 204, USER_SET_BET = 214 };
// USER_SET_BET also serves as the key that ends a bet's wait when OnNotifySetBet is the event
// being listened to.
Q_ENUM_NS(GameRequestTypesCode_BACAY)

enum class GameRequestTypesCode_BACAY_GA : qint32 { SUBMIT_TURN = 204, USER_SET_BET = 214 };
Q_ENUM_NS(GameRequestTypesCode_BACAY_GA)

enum class GameRequestTypesCode_LIENG : qint32 {
    USER_RAISE = 215,
    USER_CALL = 216,
    USER_FOLD = 217,
    // This entry and the next repeat the names and numbers of the LIENG notice enum, well below
    // the 2xx numbers of the actions above.
    NOTIFY_ON_CHICKEN_BET = 39,
    CALCULATE_POT = 43,
};
Q_ENUM_NS(GameRequestTypesCode_LIENG)

enum class GameRequestTypesCode_XIDACH : qint32 { SUBMIT_TURN = 204, XIDACH_USER_CHECK = 234 };
Q_ENUM_NS(GameRequestTypesCode_XIDACH)

enum class GameRequestTypesCode_XOCDIA : qint32 { PLATE_TABLE_ACTIONS };
// Expands to the full shared action list, so a change in the macro changes XOCDIA and BAUCUA
// together.
Q_ENUM_NS(GameRequestTypesCode_XOCDIA)

enum class GameRequestTypesCode_BAUCUA : qint32 { PLATE_TABLE_ACTIONS };
Q_ENUM_NS(GameRequestTypesCode_BAUCUA)

enum class GameRequestTypesCode_SLOT : qint32 {
    START_MATCH = 202,
    GET_ROOM_USERS = 220,
    GET_JACKPOT_HISTORY = 221,
    GET_USER_HISTORY = 222,
    GET_TOP_USERS = 223,
    GET_HISTORY_SOICAU = 235,
};
// The keys START_MATCH, GET_JACKPOT_HISTORY and GET_USER_HISTORY are not just for slots: roulette
// replies use the first and third, lottery replies the last two.
Q_ENUM_NS(GameRequestTypesCode_SLOT)

enum class GameRequestTypesCode_LOTTERY : qint32 { USER_SET_BET = 214 };
Q_ENUM_NS(GameRequestTypesCode_LOTTERY)

/// A game without a table in the client: nothing sends these.
enum class GameRequestTypesCode_XENG : qint32 { START_MATCH = 202, RECEIVE_MONEY = 231, BET_TAI_XIU = 232 };
Q_ENUM_NS(GameRequestTypesCode_XENG)

enum class GameNotifyTypesCode_TLMN : qint32 { END_MATCH = 10, SUBMIT_TURN = 11, PASS_TURN = 12, SET_TURN = 13, WHITE_WIN = 22 };
Q_ENUM_NS(GameNotifyTypesCode_TLMN)

enum class GameNotifyTypesCode_TLMNDL : qint32 {
    END_MATCH = 10,
    SUBMIT_TURN = 11,
    PASS_TURN = 12,
    SET_TURN = 13,
    WHITE_WIN = 22,
    DUT_3_BICH = 55,
    THOI_3_BICH = 56,
    NOTIFY_ROOM_STATE_CHANGE = 71,
};
// Repeats the five TLMN notices with equal numbers and adds 55, 56 and 71. Refusals of types 203
// and 204 take their keys from this enum.
Q_ENUM_NS(GameNotifyTypesCode_TLMNDL)

enum class GameNotifyTypesCode_SAM : qint32 {
    END_MATCH = 10,
    SUBMIT_TURN = 11,
    PASS_TURN = 12,
    SET_TURN = 13,
    WHITE_WIN = 22,
    REQUEST_TURN = 26,
    CANCEL_TURN = 27,
    RED_ALERT = 28,
};
Q_ENUM_NS(GameNotifyTypesCode_SAM)

enum class GameNotifyTypesCode_PHOM : qint32 {
    END_MATCH = 10,
    SUBMIT_TURN = 11,
    SET_TURN = 13,
    WHITE_WIN = 22,
    USER_GET_CARD = 29,
    USER_TAKE_CARD = 30,
    ATTACH_CARD_TO_SUITE = 31,
    USER_SUBMIT_SUITE = 32,
    CARDS_CHANGE = 33,
    CANCEL_KEY_TURN = 34,
    SHOW_HAND = 35,
    SET_SUBMIT_SUITE = 36,
    SET_KEY_TURN = 37,
    U_K = 48,
};
// Names differ from the actions in places: the action GET_CARD (208) is announced as USER_GET_CARD
// (29), so these two do not share a name.
Q_ENUM_NS(GameNotifyTypesCode_PHOM)

enum class GameNotifyTypesCode_MAUBINH : qint32 {
    END_MATCH = 10,
    USER_SUBMIT_SUITE = 32,
    NOTIFY_CANCEL_SUBMIT_SUITE = 44,
    NOTIFY_COMPARE_CHI = 45,
};
Q_ENUM_NS(GameNotifyTypesCode_MAUBINH)

enum class GameNotifyTypesCode_BACAY : qint32 { END_MATCH = 10, SUBMIT_TURN = 11, NOTIFY_USER_SET_BET = 38 };
Q_ENUM_NS(GameNotifyTypesCode_BACAY)

enum class GameNotifyTypesCode_BACAY_GA : qint32 {
    END_MATCH = 10,
    SUBMIT_TURN = 11,
    NOTIFY_USER_SET_BET = 38,
    NOTIFY_ON_CHICKEN_BET = 39,
};
// The BACAY notices with NOTIFY_ON_CHICKEN_BET added; 39 has the same meaning by name in the LIENG
// notices.
Q_ENUM_NS(GameNotifyTypesCode_BACAY_GA)

enum class GameNotifyTypesCode_LIENG : qint32 {
    END_MATCH = 10,
    SET_TURN = 13,
    USER_RAISE = 40,
    USER_CALL = 41,
    USER_FOLD = 42,
    NOTIFY_ON_CHICKEN_BET = 39,
    CALCULATE_POT = 43,
};
Q_ENUM_NS(GameNotifyTypesCode_LIENG)

enum class GameNotifyTypesCode_POKER : qint32 { NOTIFY_DEAL_CARD_IN_MATCH = 73, NOTIFY_SPLIT_POT = 43 };
Q_ENUM_NS(GameNotifyTypesCode_POKER)

enum class GameNotifyTypesCode_XIDACH : qint32 { NOTIFY_USER_CHECK_CARD = 74 };
Q_ENUM_NS(GameNotifyTypesCode_XIDACH)

enum class GameNotifyTypesCode_XOCDIA : qint32 { PLATE_TABLE_NOTICES };
// The dealer notification and in-room reply code both use this enum under the alias Casino, so its
// names are the pending keys for clearing bets and for seat, owner and pot moves.
Q_ENUM_NS(GameNotifyTypesCode_XOCDIA)

enum class GameNotifyTypesCode_BAUCUA : qint32 { PLATE_TABLE_NOTICES };
Q_ENUM_NS(GameNotifyTypesCode_BAUCUA)

enum class GameNotifyTypesCode_TAIXIU : qint32 { UPDATE_INFO = 1, START_MATCH = 2, END_MATCH = 3, UNSUBSCRIBE = 4 };
// UNSUBSCRIBE is 4 here but 6 in PayloadTypes::TaiXiuNotifyType, so the two enums cannot stand in
// for each other.
Q_ENUM_NS(GameNotifyTypesCode_TAIXIU)

enum class GameWarpResponseResultCode_PHOM : qint32 { TAKE_CARD_FIRST = 20, CANNOT_TAKE_CARD = 209 };
// The refusal table matches 20 and 209 against the payload's type under result 4, and both end the
// TAKE_CARD wait.
Q_ENUM_NS(GameWarpResponseResultCode_PHOM)

enum class GameWarpResponseResultCode_LIENG : qint32 { INVALID_MAX_BET = 22 };
Q_ENUM_NS(GameWarpResponseResultCode_LIENG)

enum class GameWarpResponseResultCode_XOCDIA : qint32 { ROOM_STARTED = 12, INVALID_CHIP = 15 };
// Both numbers lead to the bet refusals. For a refused bet (type 214), 12 shows a toast and 15
// opens the top-up prompt.
Q_ENUM_NS(GameWarpResponseResultCode_XOCDIA)
#undef PLATE_TABLE_ACTIONS
#undef PLATE_TABLE_NOTICES
}  // namespace GameCodes

using GameCodes::GameRequestTypesCode_TLMN;
using GameCodes::GameRequestTypesCode_TLMNDL;
using GameCodes::GameRequestTypesCode_SAM;
using GameCodes::GameRequestTypesCode_PHOM;
using GameCodes::GameRequestTypesCode_MAUBINH;
using GameCodes::GameRequestTypesCode_BACAY;
using GameCodes::GameRequestTypesCode_BACAY_GA;
using GameCodes::GameRequestTypesCode_LIENG;
using GameCodes::GameRequestTypesCode_XIDACH;
using GameCodes::GameRequestTypesCode_XOCDIA;
using GameCodes::GameRequestTypesCode_BAUCUA;
using GameCodes::GameRequestTypesCode_SLOT;
using GameCodes::GameRequestTypesCode_LOTTERY;
using GameCodes::GameRequestTypesCode_XENG;
using GameCodes::GameNotifyTypesCode_TLMN;
using GameCodes::GameNotifyTypesCode_TLMNDL;
using GameCodes::GameNotifyTypesCode_SAM;
using GameCodes::GameNotifyTypesCode_PHOM;
using GameCodes::GameNotifyTypesCode_MAUBINH;
using GameCodes::GameNotifyTypesCode_BACAY;
using GameCodes::GameNotifyTypesCode_BACAY_GA;
using GameCodes::GameNotifyTypesCode_LIENG;
using GameCodes::GameNotifyTypesCode_POKER;
using GameCodes::GameNotifyTypesCode_XIDACH;
using GameCodes::GameNotifyTypesCode_XOCDIA;
using GameCodes::GameNotifyTypesCode_BAUCUA;
using GameCodes::GameNotifyTypesCode_TAIXIU;
using GameCodes::GameWarpResponseResultCode_PHOM;
using GameCodes::GameWarpResponseResultCode_LIENG;
using GameCodes::GameWarpResponseResultCode_XOCDIA;
