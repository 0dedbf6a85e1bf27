#pragma once
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

/// A card as the portal deals it: rank 1 (ace) to 13, suit 0 spades, 1 clubs,
/// 2 diamonds, 3 hearts.
struct PortalCard {
    int rank = 0;
    int suit = 0;
    bool operator==(const PortalCard&) const = default;
    /// 3 lowest, up to the king, the ace and the 2; then spades < clubs < diamonds < hearts.
    int strength() const { return order() * 4 + suit; }
    /// The rank's place from the 3 (0) up to the ace (11) and the 2 (12).
    int order() const { return (rank + 10) % 13; }
    /// "rank_suit", as the fixed deals name cards.
    QString text() const;
    static std::optional<PortalCard> fromText(const QString& text);
    /// The whole deck, rank by rank.
    static QList<PortalCard> deck();
    /// Cards as the messages carry them: {"card": rank, "face": suit} each.
    static QJsonArray toJson(const QList<PortalCard>& cards);
    /// Cards from a message; none when one is no card. An ace counted high is the ace.
    static std::optional<QList<PortalCard>> listFromJson(const QJsonValue& value);
    /// Whether no card stands twice in `cards`.
    static bool distinct(const QList<PortalCard>& cards);
};
