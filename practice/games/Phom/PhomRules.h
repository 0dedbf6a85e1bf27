#pragma once
#include "CardPlays.h"

#include <optional>

/// The portal's Phỏm. Nine cards each and ten to the opener; four rounds of
/// a draw from the pile, or a take of the previous player's last discard,
/// and a discard. A meld is three or four of a rank, or three or more of a
/// suit in sequence, the ace low, never round the corner (Q-K-A is none).
/// A take must complete a meld with the taker's own cards, and every meld
/// holds at most one taken card. Whoever holds all his cards in melds after
/// a draw or take wins outright (Ù), as does one dealt no two cards that
/// could share a meld (ù khan); else after the fourth round the points left
/// in hand (A 1 … K 13) place the players, fewest first.
///
/// A hand is every card a player holds, the cards he took among them; `taken`
/// names those, as they must end in melds he lays.
namespace PhomRules {
/// Nine cards a player, ten to the opener.
inline constexpr int handSize = 9;
inline constexpr int openerHandSize = 10;
/// Discards each player makes: the fourth round is the last.
inline constexpr int rounds = 4;

// The kinds of end, as the end notice's `specialty` names them.
inline constexpr int uSpecialty = 4;
inline constexpr int pointsSpecialty = 6;
inline constexpr int uKhanSpecialty = 7;

struct Deal {
    /// By seat.
    QList<QList<PortalCard>> hands;
    /// What is left, drawn from the front.
    QList<PortalCard> pile;
};
/// Deals `deck` in order: hands by seat, ten to `opener` and nine to the
/// others, then the rest as the pile. A fixed deal is a deck that starts
/// with its hands and its pile.
Deal deal(const QList<PortalCard>& deck, int players, int opener);

/// Whether two cards could share a meld: one rank, or one suit at most two ranks apart.
bool related(PortalCard a, PortalCard b);
/// Whether `cards` are a meld.
bool isMeld(const QList<PortalCard>& cards);
/// Every meld `hand` holds, the shorter ones inside longer runs and sets of four among them.
QList<QList<PortalCard>> melds(const QList<PortalCard>& hand);
/// The points of `cards`: their ranks, the ace 1 and the king 13.
int points(const QList<PortalCard>& cards);

struct LayDown {
    QList<QList<PortalCard>> melds;
    /// The cards left in hand, as they were held.
    QList<PortalCard> left;
};
/// The melds to lay that leave the fewest points, each taken card in one
/// of them and no meld with two; none when the taken cards cannot all be laid.
std::optional<LayDown> bestLayDown(const QList<PortalCard>& hand, const QList<PortalCard>& taken);
/// The same, laying only melds that hold a taken card: what is laid for a
/// player who discards without laying.
std::optional<LayDown> takenMelds(const QList<PortalCard>& hand, const QList<PortalCard>& taken);
/// Whether `suites` may be laid from `hand`: each a meld of his cards, no
/// card twice, every taken card in one and no meld with two.
bool laysDown(const QList<PortalCard>& hand, const QList<PortalCard>& taken, const QList<QList<PortalCard>>& suites);

/// Whether `card`, the previous player's last discard, completes a meld with
/// cards of `hand` he did not take, his earlier takes still laid apart.
bool canTake(const QList<PortalCard>& hand, const QList<PortalCard>& taken, PortalCard card);
/// Whether `card` may leave `hand`: his own, and no take left without its meld.
bool mayDiscard(const QList<PortalCard>& hand, const QList<PortalCard>& taken, PortalCard card);
/// Ù: every card of `hand` in melds.
bool isU(const QList<PortalCard>& hand, const QList<PortalCard>& taken);
/// Ù khan: no two cards of a dealt `hand` related.
bool isUKhan(const QList<PortalCard>& hand);

/// Whether `cards` added to the laid `meld` make four of its rank or a longer run.
bool attaches(const QList<PortalCard>& meld, const QList<PortalCard>& cards);
/// Whether any card of `hand` attaches to any of `laid`.
bool canAttach(const QList<PortalCard>& hand, const QList<QList<PortalCard>>& laid);

/// A player's place and chip change at the end, in bets.
struct Place {
    /// 0 the first, 1 and 2 the next, −1 the last.
    int order = 0;
    int bets = 0;
};
/// After a ù or ù khan of `winner` among `players`: five bets from each of
/// the others, all of them last.
QList<Place> outright(int players, int winner);
/// A player's hand at the end of the fourth round.
struct Standing {
    int points = 0;
    /// Laid a meld: one who laid none is cháy.
    bool laid = false;
};
/// The places by points, the players given in turn order from the opener:
/// fewest first, cháy players after all who laid, a tie to the earlier in turn. The second,
/// third and last pay the first 1, 2 and 3 bets; one who is cháy pays 4.
QList<Place> byPoints(const QList<Standing>& players);

// Bots. A human away for his turn is moved the same way.
/// Takes the discard when it completes a meld; else draws.
inline bool botTakes(const QList<PortalCard>& hand, const QList<PortalCard>& taken, PortalCard card)
{
    return canTake(hand, taken, card);
}
/// The highest card outside the best lay-down.
PortalCard botDiscard(const QList<PortalCard>& hand, const QList<PortalCard>& taken);
struct Attachment {
    /// Its index in the melds given.
    int meld = 0;
    PortalCard card;
};
/// Every card of `hand` (what is left after laying) that attaches, one at a
/// time, in the order to send them, each meld grown by what went before;
/// one card is kept back for the discard that ends the turn.
QList<Attachment> botAttachments(const QList<PortalCard>& hand, const QList<QList<PortalCard>>& laid);
}  // namespace PhomRules
