#pragma once
#include <QMetaEnum>
#include <QObject>

/// Values of the payload field "type" that select the operation within one
/// request family, and the request codes of the running mini games.
namespace PayloadTypes {
Q_NAMESPACE

/// Tài Xỉu boards and histories: request and response TAI_XIU (96).
enum class TYPETAIXIU : qint32 {
    TOP_SERI_WIN_DAILY = 1,
    TOP_SERI_WIN_MONTHLY = 2,
    TOP_SERI_LOSE_DAILY = 3,
    TOP_SERI_LOSE_MONTHLY = 4,
    TOP_GOLD = 5,
    HISTORY_MATCH = 6,
    LIST_USER_TOP_RANK = 7,
    HISTORY_USER_PLAYER = 222,
    TOP_USER = 223,
};
Q_ENUM_NS(TYPETAIXIU)

/// Mini Tài Xỉu requests.
enum class MINIGAMETAIXIU : qint32 { UPDATE_INFO = 1, START_MATCH = 2, END_MATCH = 3, UNSUB = 6, ADD_BET = 214 };
Q_ENUM_NS(MINIGAMETAIXIU)

/// The notification TAI_XIU (59).
enum class TaiXiuNotifyType : qint32 { UPDATE_INFO = 1, START_MATCH = 2, END_MATCH = 3, UNSUBSCRIBE = 6, PAYBACK = 7 };
Q_ENUM_NS(TaiXiuNotifyType)

/// Request and response GAMEJACKPOTSUPER (122).
enum class TypeJackpotSuper : qint32 { JOINGAME = 23, RESULTGAME = 202, LIST_HISTORY = 221, LIST_RATING = 223 };
Q_ENUM_NS(TypeJackpotSuper)

/// Request and response REQUEST_AGENT (118).
enum class RequestAgent : qint32 {
    LIST_AGENTS = 0,
    GET_AGENT_DETAIL = 1,
    CONVERT_CASHIN_WIN = 2,
    GET_CASHIN_HISTORY = 3,
    BUY_WIN = 4,
    CONVERT_CASHOUT_WIN = 5,
    GET_CASHOUT_HISTORY = 6,
    SELL_WIN = 7,
    SELL_WIN_OTP = 8,
    GIVING_WIN = 9,
    CHECK_SHOW_ICON = 10,
    LIST_AGENT_COUNTRY = 11,
    LIST_AGENT_COUNTRY_DETAIL = 12,
    LIST_CURRENCY = 13,
    SELL_XU_TO_AGENT = 14,
};
Q_ENUM_NS(RequestAgent)

/// Request and response REQUEST_WALLET (119).
enum class RequestWallet : qint32 {
    GET_WALLET = 0,
    GET_WALLET_HISTORY = 1,
    CONVERT_CASHIN_WIN = 2,
    INPUT_WALLET = 3,
    OUTPUT_WALLET_TO_GAME = 4,
    OUTPUT_WALLET_TO_BANK = 5,
    OUTPUT_WALLET_OPT = 6,
};
Q_ENUM_NS(RequestWallet)

/// The request code of a running mini game.
enum class MINIGAME_ID : qint32 { NONE = 0, MINI_TAIXIU = 96, MINI_SPIN = 97, MINI_POKER = 98, LOTTERY_GAMES = 99, MINI_CAOTHAP = 110 };
Q_ENUM_NS(MINIGAME_ID)

/// Request CLAIM_REWARD (7).
enum class ClaimType : qint32 { CONSECUTIVE_LOGIN = 0, MESSAGE = 1, DAILY = 2, ACHIEVEMENT = 3 };
Q_ENUM_NS(ClaimType)
}  // namespace PayloadTypes

using PayloadTypes::ClaimType;
using PayloadTypes::MINIGAME_ID;
using PayloadTypes::MINIGAMETAIXIU;
using PayloadTypes::RequestAgent;
using PayloadTypes::RequestWallet;
using PayloadTypes::TaiXiuNotifyType;
using PayloadTypes::TYPETAIXIU;
using PayloadTypes::TypeJackpotSuper;
