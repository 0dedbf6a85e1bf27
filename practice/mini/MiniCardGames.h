#pragma once
#include "AccountBook.h"
#include "GameServer.h"
#include "MiniCardRules.h"
#include "PortalSessions.h"
#include "mini/MiniGameRooms.h"

#include <QHash>
#include <QJsonArray>
#include <QObject>
#include <QTimer>
#include <deque>
#include <map>
#include <memory>
#include <optional>

/// The house's two card mini games, played by their subscribers against the
/// house: mini poker (98), five cards of a fresh shuffle a spin paid by their
/// hand, and Trên Dưới (110), a first card and then guesses of whether the
/// next is higher or lower, the pending win riding on each guess until it is
/// collected. Each level keeps a jackpot fund that the book holds as a pot,
/// seeded by the house and fed 1 % of every stake. Every spin, start, guess
/// and end that moves money is one booking; amounts are checked before any
/// is held.
class MiniCardGames : public QObject {
    Q_OBJECT

public:
    static constexpr quint8 miniPoker = MiniGameRooms::miniPoker, highLow = MiniGameRooms::highLow;
    /// The lobbies the book's entries name: the games' tiles.
    static constexpr qint32 pokerLobby = 22, highLowLobby = 32;
    // Requests, in "type"
    static constexpr qint32 play = 202, collect = 233, ownHistory = 222, fundWins = 221;
    /// The end of a Trên Dưới game, with what it paid.
    static constexpr quint8 ended = 72;
    /// Refused: a start mid-game, a guess or a collect with none running.
    static constexpr quint8 notNow = 23;
    /// Refused: the balance does not cover the stake.
    static constexpr quint8 shortOfChips = 24;
    /// A fund's seed in stakes: mini poker 1.000 levels, Trên Dưới 100 stakes.
    static constexpr qint64 pokerSeed = 1000, highLowSeed = 100;
    /// Seconds a Trên Dưới player has to act before his pending win is collected for him.
    static constexpr qint32 timeCountDown = 120;
    /// Aces in one game that win the fund.
    static constexpr qint32 acesForFund = 3;
    static constexpr qsizetype historyShown = 50;

    MiniCardGames(GameServer& server, PortalSessions& sessions, AccountBook& book, MiniGameRooms& rooms,
                  QObject* parent = nullptr);

    /// A level's fund as the book holds it, seeding it when there is none yet; none when the book refuses.
    std::optional<qint64> fund(qint32 game, qint64 level);
    /// The next mini poker spin deals these five cards; false unless five distinct cards.
    bool fixPoker(const QList<PortalCard>& cards);
    /// The next Trên Dưới draws, in order; false for none.
    bool fixDraws(const QList<PortalCard>& cards);
    /// A second of the countdown lasts 1/`pace` s.
    void setPace(double pace) { m_pace = pace > 0 ? pace : 1; }

    /// A running Trên Dưới game, for the tests.
    struct Game {
        qint32 accountId = 0;
        QString name;
        qint64 level = 0;
        qint64 pending = 0;
        PortalCard card;
        qint32 turn = 0;
        qint32 aces = 0;
        std::shared_ptr<QTimer> expiry;
    };
    const Game* gameOf(qint32 session) const;
    /// Ends `session`'s Trên Dưới game, paying what rides; false with none running.
    bool collectFor(qint32 session);

private:
    ScriptedReply spin(const PortalRequest& request, qint64 level);
    ScriptedReply start(const PortalRequest& request, qint64 level);
    ScriptedReply guess(const PortalRequest& request, const QJsonObject& body);
    ScriptedReply history(const PortalRequest& request, quint8 game, qint32 type);
    /// The pot that holds the level's fund, seeding it when the level has none; 0 when the book refuses.
    /// A plain number, not an optional: the optimiser misread an optional's checks as leaving it unset.
    qint64 potOf(qint32 game, qint64 level);
    void tellFund(qint32 game, qint64 level);
    QList<PortalCard> shuffled();
    PortalCard draw();
    QJsonObject drawReply(const Game& game, qint64 chips, bool jackpotWon, qint64 win) const;
    /// Books the end of a game: the pending win (and the fund, when won) to the player; tells him.
    std::optional<qint64> end(qint32 session, bool fundWon);
    void keep(qint32 accountId, quint8 game, QJsonObject line);
    void armExpiry(qint32 session, Game& game);

    GameServer& m_server;
    PortalSessions& m_sessions;
    AccountBook& m_book;
    MiniGameRooms& m_rooms;
    std::map<std::pair<qint32, qint64>, qint64> m_pots;
    /// Session to his running Trên Dưới game.
    std::map<qint32, Game> m_games;
    /// Account and game to his last plays, newest last.
    std::map<std::pair<qint32, quint8>, std::deque<QJsonObject>> m_history;
    /// Game to its fund's wins, newest last.
    std::map<quint8, std::deque<QJsonObject>> m_fundWins;
    std::optional<QList<PortalCard>> m_fixedPoker;
    std::deque<PortalCard> m_fixedDraws;
    double m_pace = 1;
    qint64 m_nextLine = 1;
};
