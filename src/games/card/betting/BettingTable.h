#pragma once
#include "BettingColumn.h"
#include "Clock.h"
#include "FrameSteps.h"
#include "Lifetime.h"
#include "TableRecords.h"
#include "WarpClient.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <optional>

class Card;
class CardGameManager;
class ChipSprite;
class PlayerView;

/// The chip games' shared table behaviour, one column per game: the raise,
/// call and fold notices at the seats, the fold list of the match, the pots
/// of a finished match flown to their takers, and hands turned up on the
/// felt with their names. Each controller owns one and forwards its notices.
class BettingTable {
public:
    BettingTable(CardGameManager& owner, BettingColumn column);
    ~BettingTable();

    static inline const QString foldWord = QStringLiteral("Úp bỏ");
    static inline const QString foldLabel = QStringLiteral("ÚP BỎ");
    static inline const QString allInWord = QStringLiteral("Xả láng");
    static inline const QString raiseWord = QStringLiteral("Tố");
    static inline const QString callWord = QStringLiteral("Theo");
    /// The turn's buttons, as the scene names them.
    static inline const QString callButton = QStringLiteral("LIENG_call_btn");
    static inline const QString raiseButton = QStringLiteral("LIENG_raise_btn");
    static inline const QString foldButton = QStringLiteral("LIENG_fold_btn");
    /// How long a pot's chips rest on it, and its label stands.
    static constexpr Seconds potRest{2};
    static constexpr Seconds flight{0.5};

    // What the layout decides, apart from the items
    /// A seat's status after a raise of `bet`: "Tố thêm +5.000".
    static QString raiseStatus(qint64 bet);
    /// The places of `n` pots about `anchor`: rows of four centred on it, the
    /// first row raised when a second is needed; a ninth starts the second row again.
    static QList<QPointF> potPlaces(int n, QPointF anchor);
    /// Where the k-th card of another seat's shown hand lands: from its card
    /// view, running to `d` (+1 right, -1 left).
    static QPointF shownAim(int k, QPointF cardView, int d);
    /// Where the k-th card of the own shown hand of `n` lands, on the hand's row at `handY`.
    static QPointF ownShownAim(int k, int n, double boardScale, double handY);
    /// The canvas box of a shown card's face of `size` centred at `centre`, with room for its tilt.
    static QRectF shownFace(QPointF centre, QSizeF size);
    /// How far (canvas pixels) a shown hand whose cards and name cover `hand` moves to stand clear:
    /// sideways off its seat's room `seat` (none for no seat), then inside `screen` less a margin.
    static QPointF clearShift(QRectF hand, QRectF seat, QRectF screen);
    /// The canvas box where a seat's money words stand at the end, clear of its avatar of box `avatar`:
    /// over its top, or under it for the seat across, whose head has the top bar over it; inside `screen`.
    static QRectF moneyWordsBox(QRectF avatar, bool across, QRectF screen);
    /// The centre of a word in a seat's row of end words, clear of its avatar `avatar` as the money
    /// words are: the money's (`money`) on the right, a short word's before it; the row inside `screen`.
    static QPointF wordInRow(QRectF avatar, bool across, QRectF screen, bool money);
    /// Where in that row the short word ends and the money begins: each stands `rowGap` off it.
    static double rowSeam(QRectF avatar, bool across, QRectF screen);
    static constexpr double rowGap = 4;
    /// Where a seat's raise, call or fold stands during play, clear of its avatar and of the action tag
    /// over it: where its money words stand for the player's own seat and the one across, beside the
    /// avatar on the felt's side for a side seat.
    static QRectF actionWordsBox(QRectF avatar, bool across, bool own, QRectF screen);
    /// A shown hand in the column's order.
    static QList<CardData> inOrder(const QList<CardData>& cards, BettingColumn::CardOrder order);

    // The notices
    /// Hears the betting notices for `game`, in their order: a call, a fold, a raise, the pot split
    /// (an empty one still heard) and the ante; each goes to the handler of the game's own name.
    template <class Game>
    static void listen(WarpClient& client, const Lifetime& life, Game& game)
    {
        const auto hear = [&](auto& event, void (Game::*handler)(const TurnData&)) {
            event.subscribe(life, [&game, handler](const std::shared_ptr<TurnData>& data) {
                if (data)
                    (game.*handler)(*data);
            });
        };
        hear(client.OnUserCall, &Game::_wc_OnUserCall);
        hear(client.OnUserFold, &Game::_wc_OnUserFold);
        hear(client.OnUserRaise, &Game::_wc_OnUserRaise);
        client.OnCalculatePot.subscribe(life, [&game](const std::shared_ptr<TurnData>& data) {
            // A split with nothing in it still says so.
            game._wc_OnCalculatePot(data ? *data : TurnData{});
        });
        client.OnNotifyChickenBet.subscribe(life, [&game](const std::shared_ptr<CasinoTurnData>& data) {
            if (data)
                game._wc_OnNotifyChickenBet(*data);
        });
    }
    /// A turn: the ring runs at the turn's seat and stops at every other, and exactly `buttons` show.
    void OnSetTurn(const TurnData& turn, const QStringList& buttons) const;
    void OnUserRaise(const TurnData& turn);
    void OnUserCall(const TurnData& turn);
    /// True when the folding user is seated.
    bool OnUserFold(const TurnData& turn);
    void OnCalculatePot(const TurnData& turn);
    /// A hand turned up: the own from the hand, another's from his seat.
    void ShowHand(const TurnData& data);

    // The checks and the end
    /// The end's record from its payload; none, with the error line naming the game, when it does not decode.
    std::optional<TurnData> endOf(const QByteArray& payLoadBytes) const;
    /// A checked or listed user's hand turned up, when it is another's and came with the notice.
    void ShowListedHand(const UserData& user);
    /// The seat of a checked or listed user filled again from `user` (`isEndMatch` as the fill takes it):
    /// made a player, its ring stopped, its bet and status gone; once the match is over, under the
    /// old version, marked not ready too. None for a user who is not seated.
    static PlayerView* refill(const UserData& user, bool matchOver, bool isEndMatch);
    /// `user`'s money floating over his avatar: the signed coin text and the money's name, white for a gain.
    static void floatMoney(const UserData& user);
    /// `words` stand for a while in the seat's money words' place (a gain in white, else in black).
    static void floatWords(qint32 userId, const QString& words, bool gain);
    /// `words` stand for a while in the seat's row of end words: the money's place, or the short word's before it.
    static void floatInRow(qint32 userId, const QString& words, bool gain, bool money);

    bool isFolded(qint32 userId) const { return foldUserIds.contains(userId); }
    /// A new match: the fold list empties, and the last match's hand labels go with their cards, kept
    /// hidden for the next showdown, which finds a plaque made ahead for every seat.
    void newMatch();
    /// How long after a deal the plaques the next showdown needs are made, one a frame.
    static constexpr Seconds plaquesAfterDeal{3};
    /// The hidden plaques ready for the next showdown's hands.
    int sparePlaques() const;
    const QList<QPointer<QQuickItem>>& shownLabels() const { return m_shownLabels; }

    QList<qint32> foldUserIds;

    /// A copy of the value label with `text` at `world`, under the table's card folder; a pot's on its red face.
    QQuickItem* makeLabel(const QString& text, QPointF world, bool pot) const;

private:
    /// The player's own raise, call or fold has been taken: his turn's buttons go.
    static void ownBetTaken(qint32 userId);
    void flyPot(QPointF place, const LIENGPot& pot);
    /// The shift that takes the hand of `cards` at `aims`, with its name, clear of `seat` and inside the table.
    QPointF standClear(const QList<QPointer<Card>>& cards, const QList<QPointF>& aims, const QQuickItem* label,
                       const PlayerView* seat) const;

    /// A shown hand's plaque: one made ahead when one is ready, else made now.
    QQuickItem* takePlaque(const QString& text, QPointF world);
    /// Makes a hidden plaque a frame until every seat has one ready.
    void makePlaquesAhead();

    CardGameManager& m_owner;
    BettingColumn m_column;
    QList<QPointer<QQuickItem>> m_shownLabels;
    /// Each shown hand's plaque was made on the showdown's frames and deleted on the next deal's: they
    /// are made ahead, hidden, while a match is played, and kept for the next once their hands go.
    QList<QPointer<QQuickItem>> m_sparePlaques;
    FrameSteps m_plaquesAhead;
    /// The split pots' chips still resting on their pots and the pots' amounts: a new match takes them off the felt.
    QList<QPointer<ChipSprite>> m_potChips;
    QList<QPointer<QQuickItem>> m_potLabels;
    /// Ends the split pots' flights and labels with their match, or with the table.
    Lifetime m_pots;
};
