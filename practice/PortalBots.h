#pragma once
#include "PortalPlaces.h"

/// The portal's own players: bots with made-up names and pictures who sit at
/// the tables the portal opens, so that a player finds company at them.
class PortalBots {
public:
    /// Bots have account ids of their own, above every player's.
    static constexpr qint32 firstId = 900000;
    static constexpr qint64 gold = 10000000;

    /// Seats bots at the standing card tables before any player comes: two at
    /// the lowest and highest stakes, one at the middle one.
    static void seatAtOpening(PortalPlaces& places);
    /// A bot of that number, with its name and picture.
    static PortalPlaces::Player bot(qint32 number);
};
