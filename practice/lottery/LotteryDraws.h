#pragma once
#include "AccountBook.h"
#include "GameServer.h"
#include "LotteryRules.h"
#include "PortalPlaces.h"
#include "PortalSessions.h"

#include <QDate>
#include <QObject>
#include <QTimer>
#include <optional>

/// The house's daily lottery (lobby 23): bets all day, one draw at 18:30. A
/// bet placed after the draw waits for the next day's. A bet's stake is booked
/// when it is placed, a draw's pays when it is made, each once (the bet by its
/// id, the draw by its date); winners who are connected hear their balance.
/// The lobby has no tables to play at: whoever comes is given a room of his
/// own, as at the roulette, from which he asks the results and his bets.
class LotteryDraws : public QObject {
    Q_OBJECT

public:
    static constexpr qint32 lobbyId = AccountBook::lotteryLobby;
    static constexpr quint8 betCode = 99;
    static constexpr qint32 betType = 214;
    static constexpr qint32 resultsType = 221, historyType = 222;
    /// How many draws the results list holds, and how many of his bets a player sees.
    static constexpr int resultsKept = 30, historyKept = 50;
    /// The daily draw's time, on the portal's clock.
    static constexpr int drawHour = 18, drawMinute = 30;
    static QString dateText(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

    /// Answers the lottery's joins and bets, and its results and history for those in its lobby,
    /// passing all other joins and updates to the handlers `server` has now; every argument must outlive it.
    LotteryDraws(GameServer& server, PortalSessions& sessions, AccountBook& accounts, PortalPlaces& places,
                 QObject* parent = nullptr);

    /// Draws every waiting bet now, dated today, with these prizes (the special first) or fresh
    /// ones; false, with why in `error`, when the draw is refused.
    bool drawNow(const std::optional<QStringList>& prizes, QString* error = nullptr);
    /// The control's `draw 23 [P1 … P27]`: an answer, or none for another command.
    std::optional<QString> perform(const QString& command, const QStringList& words);
    /// The date a bet placed at `when` is drawn on.
    static QDate drawDateOf(const QDateTime& when);

private:
    ScriptedReply join(const PortalRequest& request);
    ScriptedReply bet(const PortalRequest& request);
    ScriptedReply update(const PortalRequest& request);
    ScriptedReply results() const;
    ScriptedReply history(qint32 accountId) const;
    /// Draws what waits for today or earlier, then waits for the next draw's time.
    void drawDue();
    void scheduleDraw();
    bool draw(const QString& date, const QStringList& prizes, const QList<AccountBook::LotteryBet>& bets,
              QString* error);
    void tellWinners(const QList<AccountBook::LotteryPaid>& paid);

    GameServer& m_server;
    PortalSessions& m_sessions;
    AccountBook& m_accounts;
    PortalPlaces& m_places;
    GameServer::Handler m_passJoin, m_passUpdate;
    QTimer m_drawTimer;
};
