// A dealer table's match at its end: the throw, every stake against the
// other side of its pot, and the pots that go back to their bettors.
#include "DealerTableParts.h"

#include <algorithm>

using namespace DealerTableParts;
using namespace std::chrono_literals;

qint32 DealerTable::counterparty(const PortalPlaces::Table& table, qint32 pot) const
{
    const auto present = [&table](qint32 accountId) {
        return std::any_of(table.players.begin(), table.players.end(),
                           [accountId](const Player& player) { return player.accountId == accountId; });
    };
    if (const qint32 buyer = m_buyers.value(pot, 0); buyer != 0 && present(buyer))
        return buyer;
    if (m_dealer != 0 && present(m_dealer))
        return m_dealer;
    return MatchSettlement::house;
}

void DealerTable::endMatch(PortalPlaces::Table& table, const Balance& balance)
{
    const DealerRules::Game& game = rules();
    const QList<qint32> faces = m_forcedThrow ? *std::exchange(m_forcedThrow, std::nullopt) : DealerRules::toss(game, dice());
    const QJsonObject vi = game.vi(faces);
    if (m_game != Game::taiXiu) {
        m_history.append(vi);
        while (m_history.size() > historyKept)
            m_history.removeFirst();
    }
    // Every stake against the other side of its pot; what each winning pot is paid, for the bowl's payment.
    const qint32 luckyPot = m_lucky ? m_lucky->pot + 1 : 0;
    const qint64 luckyRate = m_lucky ? m_lucky->rate : 1;
    QHash<qint32, Chips> dues;
    QHash<qint32, qint64> paid;
    QList<qint32> parties;
    const auto owe = [&dues, &parties](qint32 accountId, Chips change) {
        if (!dues.contains(accountId))
            parties.append(accountId);
        dues[accountId] += change;
    };
    for (const Player& present : table.players) {
        // A player who left lost his place in the match, and his bets with it.
        const auto bets = m_bets.constFind(present.accountId);
        if (bets == m_bets.cend())
            continue;
        for (qint32 pot = 1; pot <= pots; ++pot) {
            const qint64 stake = (*bets)[static_cast<std::size_t>(pot - 1)];
            if (stake <= 0)
                continue;
            const Chips change = DealerRules::due(game, faces, pot, stake, luckyPot, luckyRate);
            owe(present.accountId, change);
            owe(counterparty(table, pot), -change);
            // What the bowl shows paid; a sum that would not fit leaves the match unsettled anyway.
            if (change.valid() && *change > 0)
                paid[pot] = (Chips(paid.value(pot)) + change).value().value_or(0);
        }
    }
    QList<MatchSettlement::Result> results;
    for (const qint32 party : std::as_const(parties))
        results.append({party, dues.value(party, Chips())});
    MatchSettlement::Outcome outcome;
    if (!results.isEmpty()) {
        const std::optional<MatchSettlement::Outcome> settled = m_settle ? m_settle(table, results) : std::nullopt;
        if (settled)
            outcome = *settled;
        else
            qCWarning(lcDealerTable) << "the match at table" << m_tableId << "moved no money";
    }
    QJsonArray everyone;
    for (const Player& present : table.players) {
        QJsonObject record = user(present, balance);
        record.insert(QStringLiteral("chipChange"), outcome.changeOf(present.accountId));
        everyone.append(record);
    }
    if (m_tellEach)
        m_tellEach([&](const Player& human) {
            return Places::notice(matchEnded, endNotice(human, vi, faces, paid, everyone, outcome, balance));
        });
}

QJsonObject DealerTable::endNotice(const PortalPlaces::Player& human, const QJsonObject& vi, const QList<qint32>& faces,
                                   const QHash<qint32, qint64>& paid, const QJsonArray& users,
                                   const MatchSettlement::Outcome& outcome, const Balance& balance) const
{
    const qint64 change = outcome.changeOf(human.accountId);
    if (m_game == Game::taiXiu)
        return {{QStringLiteral("vi"), vi}, {QStringLiteral("chipChange"), change},
                {QStringLiteral("gold"), balance(human)}};
    QJsonObject own = user(human, balance);
    own.insert(QStringLiteral("chipChange"), change);
    QJsonObject notice{{QStringLiteral("vi"), vi}, {QStringLiteral("users"), users}, {QStringLiteral("user"), own}};
    if (m_game == Game::xocDia) {
        // What the dealer pays on the main and the side pot, 0 where he pays nothing.
        notice.insert(QStringLiteral("mainPot"), paid.value(vi.value(QLatin1String("mainPot")).toInt()));
        notice.insert(QStringLiteral("smallPot"), paid.value(vi.value(QLatin1String("smallPot")).toInt()));
        return notice;
    }
    // Bầu Cua: a pot for each face shown, with what the dealer pays on it.
    QJsonArray won;
    QList<qint32> seen;
    for (const qint32 face : faces) {
        if (seen.contains(face))
            continue;
        seen.append(face);
        won.append(QJsonObject{{QStringLiteral("pot"), face}, {QStringLiteral("bet"), paid.value(face)}});
    }
    notice.insert(QStringLiteral("pots"), won);
    return notice;
}

void DealerTable::returnPots(PortalPlaces::Table& table, const Teller& tell, const Balance& balance)
{
    if (m_dealer == 0)
        return;
    const Player* dealer = nullptr;
    for (const Player& present : table.players)
        if (present.accountId == m_dealer)
            dealer = &present;
    qint64 cover = dealer ? balance(*dealer) : 0;
    const std::array<qint64, pots> totals = potTotals();
    QJsonArray back;
    for (qint32 pot = 1; pot <= pots; ++pot) {
        const qint64 total = totals[static_cast<std::size_t>(pot - 1)];
        // A sold pot nobody bought, or one the dealer's money does not reach, goes back to its bettors.
        const bool unbought = m_sold.contains(pot);
        if (m_buyers.contains(pot) || (!unbought && total == 0))
            continue;
        if (!unbought && total <= cover) {
            cover -= total;
            continue;
        }
        for (auto& bets : m_bets)
            bets[static_cast<std::size_t>(pot - 1)] = 0;
        back.append(QJsonObject{{QStringLiteral("pot"), pot}});
    }
    if (!back.isEmpty())
        tell(Places::notice(returnedPots, {{QStringLiteral("pots"), back}}));
}
