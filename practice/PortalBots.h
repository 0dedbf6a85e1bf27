#pragma once
#include "PortalPlaces.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

/// The portal's own players: made-up names with avatars that sit at the
/// tables each lobby opens with, so its counts show a living portal. Where no
/// human sits, one of them sits down or gets up every 20 to 60 seconds; they
/// always leave a seat free, and they keep still while a human is at the table.
/// A human alone at an open table, two-seat ones too, is joined by one of
/// them within `lonelyWait`.
class PortalBots : public QObject {
    Q_OBJECT

public:
    /// The pause between two changes at one table.
    static constexpr std::chrono::seconds shortestStay{20}, longestStay{60};
    /// How long a human sits alone at a table without a password before a bot joins him.
    static constexpr std::chrono::seconds lonelyWait{10};

    explicit PortalBots(PortalPlaces& places, QObject* parent = nullptr);

    /// Seats a few at each standing table and lets them come and go from now on.
    /// `pace` divides every pause: the tests' portals run faster.
    void start(double pace = 1);
    void stop() { m_clock.stop(); }
    bool running() const { return m_clock.isActive(); }
    /// Makes a lone human's wait for company at one lobby's tables pass `times` (1 or more)
    /// faster still, what is left of a wait begun too: the roads' way past it.
    void quicken(qint32 lobbyId, double times) { m_quickened.insert(lobbyId, std::max(times, 1.0)); }
    /// One change at `table`: a bot sits down or gets up; false when none can, as at a table with a human.
    bool change(PortalPlaces::Table& table);

    /// One change between two matches where humans play, the seed choosing
    /// when both can: a bot sits down while a seat beside the free one is
    /// left, or one gets up while two would stay to play.
    struct Change {
        bool sits = false;
        /// The bot who sat down, or who is to get up (still seated: the table tells the others as he goes).
        PortalPlaces::Player bot;
    };
    std::optional<Change> betweenMatches(PortalPlaces::Table& table);

    /// Seats a bot on the first free seat of a house table whose seats its watchers
    /// may leave empty (the new rooms); false when every seat is taken.
    bool seatAtHouse(PortalPlaces::Table& table);

    /// Seats a bot beside the human alone at that table, as the tables tell their
    /// players; set by the portal, which owns the tables. True when one sat down.
    std::function<bool(qint32 tableId)> joinLonely;

private:
    void tick();
    std::chrono::milliseconds nextPause() const;
    /// A new bot for `table`, named as nobody there is.
    PortalPlaces::Player fresh(const PortalPlaces::Table& table);
    bool seat(PortalPlaces::Table& table);
    /// A human alone at an open table that is not dealing.
    static bool lonely(const PortalPlaces::Table& table);

    PortalPlaces& m_places;
    QTimer m_clock;
    double m_pace = 1;
    QHash<qint32, std::chrono::steady_clock::time_point> m_due;  // table id to its next change
    /// A lone human's wait: what is left of it, at the pace of 1, and when that was last counted.
    struct Lonely {
        std::chrono::steady_clock::time_point counted;
        std::chrono::duration<double, std::milli> left;
    };
    QHash<qint32, Lonely> m_lonely;  // table id to its lone human's wait for company
    QHash<qint32, double> m_quickened;  // lobby id to how much faster its lone humans' waits pass
    qint32 m_next = 0;
};
