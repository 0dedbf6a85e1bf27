#pragma once
#include "Signal.h"

/// The voices the game's sounds are made of. Each returns one note or hit.
class Instruments {
public:
    explicit Instruments(int rate) : m_rate(rate) {}

    /// A plucked zither string: bright attack, upper partials dying first, and
    /// with `bend` the player's press that lifts the note and lets it fall back.
    Signal pluck(double frequency, double seconds, double bend = 0) const;
    /// A small bell: a sine with an inharmonic partial, ringing out.
    Signal bell(double frequency, double seconds) const;
    /// A soft bowed drone for under the tune, `seconds` long and seamless as a loop.
    Signal drone(double frequency, double seconds) const;
    /// A low drum: a falling sine thump.
    Signal drum(double seconds) const;
    /// A wooden block: a short hollow knock.
    Signal woodblock(double frequency) const;
    /// Clay chips striking: bright partials and a click.
    Signal clack(std::uint32_t seed) const;
    /// A card sliding off the deck: filtered noise that swells and fades.
    Signal swish(std::uint32_t seed) const;
    /// A button: a short, dry tick.
    Signal tick() const;

    static double noteFrequency(int midi);

private:
    int m_rate;
};
