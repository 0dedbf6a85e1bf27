/*
 * Decides whether a notice may pass to the table, by the size of its lists and the range of its
 * cards. admits lets the lobby's codes through and hands the rest to fits, which decodes the
 * payload, takes the current lobby's limits from of and runs fault over the tree. There a Walk
 * goes down through objects and lists and stops at the first thing that does not fit, whose text
 * ends up in the log.
 */
#include "NoticeBounds.h"

#include "GameManager.h"
#include "KivoMessagePack.h"
#include "PlaceState.h"
#include "codes/WarpCodes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <cmath>

namespace {
using Notify = WarpNotifyTypeCode;

/// No card table seats more; the dealer tables' lists name everyone in the room, standing too.
constexpr int cardTableUsers = 9;
constexpr int dealerRoomUsers = 200;
/// A dealer table's history and pots, a card table's pots and melds.
constexpr int tableRows = 100;

/// The lobby's notices, which reach the player at a table too.
constexpr std::array lobbyNotices{Notify::UPDATE_MONEY,
                                  Notify::CHAT_NOTIFICATION,
                                  Notify::INVITE_TO_PLAY,
                                  Notify::GENERAL_MESSAGE_NOTIFICATION,
                                  Notify::NEW_CHAT_NOTIFICATION,
                                  Notify::WORLD_CHAT_NOTIFICATION,
                                  Notify::TAI_XIU,
                                  Notify::NOTIFY_HEADLINE_MESSAGE,
                                  Notify::NOTIFY_MINI_ROOM_CHANGED,
                                  Notify::NOTIFY_CAOTHAP_END_MATCH,
                                  Notify::NOTIFI_TICKET,
                                  Notify::NOTIFI_ICON_CHAT,
                                  Notify::NOTIFI_CHAT_BOX,
                                  Notify::COUNT_TICKETS_LUCKY,
                                  Notify::EVENT_BANNER_BADGET};

bool isLobbyNotice(qint32 code)
{
    return std::any_of(lobbyNotices.begin(), lobbyNotices.end(),
                       [code](Notify notice) { return static_cast<qint32>(notice) == code; });
}

/// A card as the server writes it: a number under "card".
bool isCard(const QJsonValue& value)
{
    return value.isObject() && value.toObject().value(QLatin1String("card")).isDouble();
}

/// The rank 1 to 13, the high ace 14, or -1 for a card the server hides; the suit 0 to 3, or -1.
bool inRange(const QJsonObject& card)
{
    const double rank = card.value(QLatin1String("card")).toDouble();
    const QJsonValue suit = card.value(QLatin1String("face"));
    // A card without a suit passes as suit 0, while a suit that is not a number becomes -2 and
    // fails the test below.
    const double face = suit.isUndefined() ? 0 : suit.toDouble(-2);
    // Comparing with floor refuses fractions: 12 passes, 12.5 does not, and 0 falls between the
    // hidden -1 and the lowest rank.
    const bool rankOk = rank == -1 || (rank >= 1 && rank <= 14 && rank == std::floor(rank));
    const bool faceOk = face == -1 || (face >= 0 && face <= 3 && face == std::floor(face));
    return rankOk && faceOk;
}

// One Walk serves one tree: the fault, once set, is never cleared and ends the descent at every
// level. It keeps only a reference to the limits, so they must outlive it.
class Walk {
public:
    explicit Walk(const NoticeBounds::Limits& limits) : m_limits(limits) {}

    std::optional<QString> fault;

    void value(const QJsonValue& node, QStringView key)
    {
        if (fault)
            return;
        if (node.isArray())
            list(node.toArray(), key);
        else if (node.isObject())
            object(node.toObject());
    }

private:
    void object(const QJsonObject& node)
    {
        // Checked before the descent, so a bad card is reported as such; a good card's own fields
        // are still walked, as they may hold lists.
        if (isCard(node) && !inRange(node)) {
            fault = QStringLiteral("a card out of range");
            return;
        }
        for (auto it = node.constBegin(); it != node.constEnd() && !fault; ++it)
            value(it.value(), it.key());
    }

    void list(const QJsonArray& node, QStringView key)
    {
        const qsizetype size = node.size();
        // A single card is enough to hold the whole list to the card limit, its other elements
        // counted too. A list of hands holds lists, not cards, so it counts as rows and each hand
        // is measured by itself.
        const bool cards = std::any_of(node.begin(), node.end(), [](const QJsonValue& v) { return isCard(v); });
        const bool users = key == QLatin1String("users");
        const int bound = cards ? m_limits.cards : users ? m_limits.users : m_limits.rows;
        // In TLMNDL the card limit is 13: a list of 13 cards passes, and one of 14 gives "14
        // cards" with "13 at most".
        if (size > bound) {
            const QString what = cards ? QStringLiteral("cards") : users ? QStringLiteral("players") : QStringLiteral("rows");
            fault = QStringLiteral("%1 %2 under \"%3\", %4 at most").arg(size).arg(what, key.toString()).arg(bound);
            return;
        }
        for (const QJsonValue& element : node) {
            // A list directly inside another is judged under the outer one's key, while lists
            // inside an object go by their own keys.
            value(element, key);
            if (fault)
                return;
        }
    }

    const NoticeBounds::Limits& m_limits;
};
}  // namespace

NoticeBounds::Limits NoticeBounds::of(LobbyId lobby)
{
    switch (lobby) {
    case LobbyId::TLMNDL:
    case LobbyId::TLMNDL_SOLO:
    case LobbyId::MAUBINH: return {13, cardTableUsers, tableRows};
    case LobbyId::SAM:
    case LobbyId::SAM_SOLO:
    case LobbyId::PHOM:
    case LobbyId::PHOM_SOLO: return {10, cardTableUsers, tableRows};
    case LobbyId::BACAY:
    case LobbyId::BACAY_GA:
    case LobbyId::LIENG: return {3, cardTableUsers, tableRows};
    // Xì Dách's five-card hand; Poker's board and best five.
    case LobbyId::XIDACH:
    case LobbyId::POKER: return {5, cardTableUsers, tableRows};
    // The dealer tables deal no cards.
    default: return {0, dealerRoomUsers, tableRows};
    }
}

std::optional<QString> NoticeBounds::fault(const QJsonValue& tree, const Limits& limits)
{
    Walk walk(limits);
    // The root has no key, so a bare list at the top is measured as cards or rows, not as users.
    walk.value(tree, {});
    return walk.fault;
}

bool NoticeBounds::fits(qint32 code, const QByteArray& payLoad)
{
    const std::optional<QJsonValue> tree = KivoMessagePack::DeserializeObject(payLoad);
    // What does not decode is its handler's to refuse, as it refuses it now.
    if (!tree)
        return true;
    // The limits follow the lobby current when the notice is checked, not one named in the
    // payload.
    const std::optional<QString> why = fault(*tree, of(PlaceState::lobbyId()));
    if (why)
        qCWarning(lcTable).noquote() << QStringLiteral("notice %1 of %2 bytes refused: %3").arg(code).arg(payLoad.size()).arg(*why);
    return !why;
}

// The code is tested first, so a lobby notice passes without its payload being decoded.
bool NoticeBounds::admits(qint32 code, const QByteArray& payLoad) { return isLobbyNotice(code) || fits(code, payLoad); }
