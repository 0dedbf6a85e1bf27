#pragma once
#include "AccountBook.h"
#include "dealer/DealerTables.h"
#include "mini/MiniCardGames.h"
#include "mini/MiniGameRooms.h"
#include "mini/TaiXiuMatches.h"
#include "roulette/RouletteTables.h"
#include "slot/SlotTables.h"
#include "lottery/LotteryDraws.h"
#include "jackpot/JackpotPlays.h"
#include "GameServer.h"
#include "PortalBots.h"
#include "PortalChat.h"
#include "PortalLobby.h"
#include "PortalPlaces.h"
#include "PortalRankings.h"
#include "PortalRewards.h"
#include "PortalWheel.h"
#include "PortalSessions.h"
#include "PortalTables.h"

#include <QObject>
#include <QString>

/// The local portal the client is played and tested against: its game server
/// with the accounts of its data folder, which logs players in, keeps their
/// sessions alive and logs them out, and its lobbies and tables.
class PracticePortal : public QObject {
    Q_OBJECT

public:
    /// The accounts live in `dataDir`, made when absent; a new password hash takes `hashIterations` rounds.
    explicit PracticePortal(const QString& dataDir, int hashIterations = AccountBook::defaultHashIterations,
                            QObject* parent = nullptr);

    /// Starts listening on loopback; port 0 takes a free one. False when the
    /// port is taken or the accounts cannot be opened.
    bool start(quint16 gamePort = 0);
    GameServer& game() { return m_game; }
    AccountBook& accounts() { return m_accounts; }
    PortalSessions& sessions() { return m_sessions; }
    PortalPlaces& places() { return m_places; }
    PortalLobby& lobby() { return m_lobby; }
    PortalTables& tables() { return m_tables; }
    /// The portal's own players; they sit down only once started.
    PortalBots& bots() { return m_bots; }
    /// The tables the house deals; their rounds run only once started.
    DealerTables& dealer() { return m_dealer; }
    /// The house's roulette, a table to each player.
    RouletteTables& roulette() { return m_roulette; }
    /// The house's slot machines, their rooms and funds.
    SlotTables& slotMachines() { return m_slots; }
    /// The house's daily lottery.
    LotteryDraws& lottery() { return m_lottery; }
    /// The super jackpot's tickets and funds, and the fund board.
    JackpotPlays& jackpot() { return m_jackpot; }
    /// The mini games' rooms and jackpots.
    MiniGameRooms& mini() { return m_mini; }
    /// The world chat and the card lobbies' chat box.
    PortalChat& chat() { return m_chat; }
    /// Mini poker and Trên Dưới, played against the house.
    MiniCardGames& miniCards() { return m_miniCards; }
    /// Mini Tài Xỉu's matches; their clock runs only once started.
    TaiXiuMatches& taiXiu() { return m_taiXiu; }
    /// The rankings, read from the account book.
    PortalRankings& rankings() { return m_rankings; }
    /// Achievements, missions and the login calendar, paid from the account book.
    PortalRewards& rewards() { return m_rewards; }
    /// The lucky wheel and its tickets.
    PortalWheel& wheel() { return m_wheel; }

private:
    GameServer m_game;
    AccountBook m_accounts;
    PortalSessions m_sessions;
    PortalPlaces m_places;
    PortalLobby m_lobby{m_game, m_sessions, m_accounts, m_places};
    PortalTables m_tables{m_game, m_sessions, m_accounts, m_places};
    PortalBots m_bots{m_places};
    // After the tables: it passes on the requests that are not its own.
    DealerTables m_dealer{m_game, m_sessions, m_accounts, m_places};
    RouletteSpins m_spins;
    RouletteTables m_roulette{m_game, m_sessions, m_accounts, m_places, m_spins};
    SlotTables m_slots;
    LotteryDraws m_lottery{m_game, m_sessions, m_accounts, m_places};
    JackpotPlays m_jackpot{m_game, m_sessions, m_accounts};
    MiniGameRooms m_mini{m_game, m_sessions};
    MiniCardGames m_miniCards{m_game, m_sessions, m_accounts, m_mini};
    PortalChat m_chat;
    TaiXiuMatches m_taiXiu;
    PortalRankings m_rankings{m_game, m_sessions, m_accounts};
    PortalRewards m_rewards;
    PortalWheel m_wheel{m_game, m_sessions, m_accounts};
};
