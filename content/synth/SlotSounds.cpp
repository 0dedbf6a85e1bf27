#include "SlotSounds.h"

#include "Instruments.h"

namespace {

/// The reels set off: a rising swish over a quick roll of ticks.
Signal reverse(int rate)
{
    const Instruments voice(rate);
    Signal s(rate, 0.6);
    s.mix(voice.swish(7), 0, 0.7);
    for (int i = 0; i < 6; ++i)
        s.mix(voice.tick(), 0.05 + i * 0.05, 0.5 + i * 0.06);
    s.normalise(0.6);
    return s;
}

/// A reel slowing to rest: knocks that fall further apart and lower.
Signal slowDown(int rate)
{
    const Instruments voice(rate);
    Signal s(rate, 0.9);
    double at = 0;
    for (int i = 0; i < 5; ++i) {
        s.mix(voice.woodblock(700 - i * 45), at, 0.9 - i * 0.1);
        at += 0.08 + i * 0.04;
    }
    s.normalise(0.55);
    return s;
}

/// Cell `step` lighting on a paying line: one bell a step higher up a five-note scale.
Signal combo(int rate, int step)
{
    static constexpr int scale[] = {0, 2, 4, 7, 9};
    const Instruments voice(rate);
    const int midi = 72 + 12 * (step / 5) + scale[step % 5];
    Signal s(rate, 0.5);
    s.mix(voice.bell(Instruments::noteFrequency(midi), 0.45), 0);
    s.mix(voice.tick(), 0, 0.25);
    s.normalise(0.5);
    return s;
}

/// Coins paid out: a cascade of clacks under a bright bell.
Signal winChip(int rate)
{
    const Instruments voice(rate);
    Signal s(rate, 1.2);
    for (int i = 0; i < 12; ++i)
        s.mix(voice.clack(31 + i), i * 0.055, 0.9 - i * 0.05);
    s.mix(voice.bell(Instruments::noteFrequency(88), 0.9), 0.05, 0.45);
    s.normalise(0.7);
    return s;
}

/// A spin's end with lines paid: a short fanfare of bells over a drum.
Signal stageClear(int rate)
{
    const Instruments voice(rate);
    Signal s(rate, 1.6);
    const int rise[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i)
        s.mix(voice.bell(Instruments::noteFrequency(rise[i]), 0.9), i * 0.09, 0.6);
    for (int midi : {72, 79, 84})
        s.mix(voice.bell(Instruments::noteFrequency(midi), 1.2), 0.4, 0.5);
    s.mix(voice.drum(0.6), 0.4, 0.6);
    s.normalise(0.8);
    return s;
}

}  // namespace

std::vector<SlotSounds::Named> SlotSounds::all(int rate)
{
    std::vector<Named> sounds;
    sounds.push_back({"reverse", reverse(rate)});
    sounds.push_back({"slow_down", slowDown(rate)});
    sounds.push_back({"winchip", winChip(rate)});
    sounds.push_back({"stage_clear", stageClear(rate)});
    for (int step = 0; step < comboCount; ++step)
        sounds.push_back({"combo_" + std::to_string(step), combo(rate, step)});
    return sounds;
}
