#pragma once
#include <QMetaEnum>
#include <QObject>
#include <QString>
#include <type_traits>

/// Values that several screens share. They travel as their 32-bit number,
/// wherever a record, a request or a stored setting carries one; the names are
/// spelled as the server and the scenes know them.
namespace Enums {
Q_NAMESPACE

/// The popups that the popup registry creates from its templates.
enum class Popup : qint32 {
    Notification_Event = 0,
    Messenger = 1,
    VQMM = 2,
    MiniPoker = 3,
    History = 4,
    MiniTrenDuoi = 5,
    MiniTaiXiu = 6,
    UserProfile = 7,
    Settings = 8,
    IAP = 9,
    TermOfUse = 10,
    ShowCardWin = 11,
    TaoBan = 12,
    VaoBan = 13,
    TopTuan = 14,
};
Q_ENUM_NS(Popup)

/// The kind of a currency. There is one currency in effect: both names are 1.
enum class MoneyType : qint32 {
    FREE = 1,
    CASH = 1,
};
Q_ENUM_NS(MoneyType)

/// A game or lobby. The four mini games have a lobby tile id (21, 22, 24, 32)
/// and a running-game id (96, 97, 98, 110) that is also their request code.
enum class LobbyId : qint32 {
    NONE = 0,
    TLMNDL = 7,
    PHOM = 9,
    BACAY = 11,
    MAUBINH = 13,
    LIENG = 15,
    SAM = 16,
    BACAY_GA = 17,
    SLOT = 18,
    XOCDIA_OLD = 19,
    BAUCUA_OLD = 20,
    MINI_TAIXIU2 = 21,
    MINI_POKER2 = 22,
    LOTTERY_GAMES = 23,
    MINI_SPIN2 = 24,
    TLMNDL_SOLO = 25,
    PHOM_SOLO = 26,
    SAM_SOLO = 27,
    XOCDIA = 28,
    BAUCUA = 29,
    SLOT2 = 30,
    XENG_HOAQUA = 31,
    MINI_CAOTHAP2 = 32,
    TAIXIU2 = 33,
    XIDACH = 34,
    POKER = 35,
    ROULETTE = 36,
    SLOT3 = 37,
    SLOT4 = 39,
    SLOT5 = 40,
    SLOT6 = 41,
    SLOT7 = 42,
    SLOT8 = 43,
    SLOT9 = 44,
    MINI_TAIXIU = 96,
    MINI_SPIN = 97,
    MINI_POKER = 98,
    MINI_CAOTHAP = 110,
    TOPLEVEL = 999,
    TOPGOLD = 9999,
};
Q_ENUM_NS(LobbyId)

/// How the player logs in; stored as the setting "loginType", where absent reads as NONE.
enum class LoginType : qint32 {
    NONE = 0,
    USER_PASS = 1,
    FACEBOOK = 2,
    REGISTER = 3,
    FORGET_PASS = 4,
    QUICK_LOGIN = 5,
    CAPTCHA = 6,
};
Q_ENUM_NS(LoginType)

/// Which history the history popup lists.
enum class HistoryType : qint32 { USER = 0, JACKPOT = 1 };
Q_ENUM_NS(HistoryType)

enum class CardRoomState : qint32 { STOP = -1, WAIT = 0, PLAY = 1 };
Q_ENUM_NS(CardRoomState)

/// The kind of a dealer table: its pots, its bowl and its dealer rules.
enum class CasinoMode : qint32 { XOCDIA = 0, BAUCUA = 1, TAIXIU = 2, ROULLET = 3 };
Q_ENUM_NS(CasinoMode)

enum class GameMode : qint32 { CARD = 0, CASINO = 1 };
Q_ENUM_NS(GameMode)

enum class LobbyMode : qint32 { CLASSIC = 0, MULTI = 1, SOLO = 2 };
Q_ENUM_NS(LobbyMode)

/// What a configuration request asks for; there is no 3.
enum class ConfigType : qint32 { RATE_GOLD_KOIN = 0, REWARD_CONFIG = 1, TRANSFER_GOLD = 2, LIKE_RATE_REWARD = 4 };
Q_ENUM_NS(ConfigType)

/// Operations that mini-game requests and replies carry in "type".
enum class MINIGAME : qint32 {
    UNSUB = 6,
    SUBSCRIBE_ROOM = 23,
    UNSUBSCRIBE_ROOM = 24,
    START_MATCH = 202,
    ADD_BET = 214,
    CLEAR_BET = 219,
    GET_JACKPOT_HISTORY = 221,
    GET_USER_HISTORY = 222,
    CAOTHAP_END_MATCH = 233,
    HISTORY_SOICAU_TAIXIU = 235,
};
Q_ENUM_NS(MINIGAME)

/// Results of the password-recovery calls.
enum class RECOVERPASSWORD : qint32 {
    OK = 0,
    USERNAME_IS_NOT_EXIST = 1,
    ACCOUNT_DO_NOT_HAVE_MOBILE = 2,
    MAX_REQUEST = 3,
    INVALID_OTP = 4,
    BAD_REQUEST = 5,
};
Q_ENUM_NS(RECOVERPASSWORD)
}  // namespace Enums

using Enums::CardRoomState;
using Enums::CasinoMode;
using Enums::ConfigType;
using Enums::GameMode;
using Enums::HistoryType;
using Enums::LobbyId;
using Enums::LobbyMode;
using Enums::LoginType;
using Enums::MINIGAME;
using Enums::MoneyType;
using Enums::RECOVERPASSWORD;

/// The text of an enumeration value: its name as spelled, or its decimal
/// digits when it has none. Where two names share a value, the first is given.
template <typename E>
    requires std::is_enum_v<E>
QString nameOf(E value)
{
    const auto number = static_cast<std::underlying_type_t<E>>(value);
    if (const char* key = QMetaEnum::fromType<E>().valueToKey(static_cast<int>(number)))
        return QString::fromLatin1(key);
    return QString::number(number);
}

/// The value of an enumeration that a record, a request or a setting carried as a number.
template <typename E>
    requires std::is_enum_v<E>
constexpr E fromNumber(qint64 number)
{
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(number));
}
