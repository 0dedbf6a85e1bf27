// Makes the game's sounds and its lobby music from nothing but arithmetic, so
// the repository holds recipes instead of recordings:
//   halvex-synth <folder>
#include "Instruments.h"
#include "SlotSounds.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr int effectRate = 44100;
constexpr int musicRate = 32000;

struct Note {
    double beat;
    int midi;
    double beats;
    double bend = 0;
};

Signal click()
{
    Signal s = Instruments(effectRate).tick();
    s.normalise(0.6);
    return s;
}

/// The table's back button: a woodblock's knock, lower and drier than a click.
Signal clickOff()
{
    const Instruments voice(effectRate);
    Signal s(effectRate, 0.18);
    s.mix(voice.woodblock(520), 0);
    s.mix(voice.tick(), 0, 0.4);
    s.normalise(0.55);
    return s;
}

/// A player readied, or his turn running out: two small bells a fourth apart.
Signal ready()
{
    const Instruments voice(effectRate);
    Signal s(effectRate, 0.7);
    s.mix(voice.bell(Instruments::noteFrequency(81), 0.5), 0, 0.7);
    s.mix(voice.bell(Instruments::noteFrequency(86), 0.6), 0.09, 0.6);
    s.normalise(0.6);
    return s;
}

Signal chip()
{
    const Instruments voice(effectRate);
    Signal s(effectRate, 0.16);
    s.mix(voice.clack(11), 0);
    s.mix(voice.clack(23), 0.045, 0.55);  // the chip settles on the stack
    s.normalise(0.7);
    return s;
}

Signal deal()
{
    Signal s = Instruments(effectRate).swish(5);
    s.fadeOut(0.03);
    s.normalise(0.6);
    return s;
}

/// A row of cards turned up on the felt: a quick ripple of five short swishes.
Signal flip()
{
    const Signal one = Instruments(effectRate).swish(9);
    Signal s(effectRate, 4 * 0.05 + one.seconds());
    for (int i = 0; i < 5; ++i)
        s.mix(one, i * 0.05, 0.7);
    s.fadeOut(0.03);
    s.normalise(0.55);
    return s;
}

/// A whole hand dealt: thirteen cards 0.1 s apart, as the table flies them.
Signal dealThirteen()
{
    const Signal one = deal();
    Signal s(effectRate, 12 * 0.1 + one.seconds());
    for (int i = 0; i < 13; ++i)
        s.mix(one, i * 0.1, 0.8);
    s.normalise(0.6);
    return s;
}

Signal win()
{
    const Instruments voice(effectRate);
    Signal s(effectRate, 1.9);
    const int rising[] = {74, 77, 79, 81, 84, 86};
    for (int i = 0; i < 6; ++i)
        s.mix(voice.bell(Instruments::noteFrequency(rising[i]), 1.0), i * 0.085, 0.7);
    for (int midi : {74, 81, 86})
        s.mix(voice.bell(Instruments::noteFrequency(midi), 1.3), 0.58, 0.5);
    s.normalise(0.8);
    return s;
}

Signal lose()
{
    const Instruments voice(effectRate);
    Signal s(effectRate, 1.6);
    s.mix(voice.pluck(Instruments::noteFrequency(69), 0.5), 0);
    s.mix(voice.pluck(Instruments::noteFrequency(65), 0.5), 0.22);
    s.mix(voice.pluck(Instruments::noteFrequency(62), 1.1, -1), 0.44);
    s.mix(voice.drum(0.5), 0.44, 0.4);
    s.normalise(0.6);
    return s;
}

/// A player passes: two light knocks of a knuckle on the table.
Signal pass()
{
    const Instruments voice(effectRate);
    Signal s(effectRate, 0.4);
    s.mix(voice.woodblock(520), 0);
    s.mix(voice.woodblock(470), 0.14, 0.8);
    s.normalise(0.55);
    return s;
}

/// A hand that wins as dealt: a drum roll under bells that climb two octaves and ring together.
Signal whiteWin()
{
    const Instruments voice(effectRate);
    Signal s(effectRate, 2.6);
    for (int i = 0; i < 8; ++i)
        s.mix(voice.drum(0.4), i * 0.06, 0.25 + i * 0.04);
    const int climb[] = {62, 67, 69, 74, 79, 81, 86};
    for (int i = 0; i < 7; ++i)
        s.mix(voice.bell(Instruments::noteFrequency(climb[i]), 1.1), 0.1 + i * 0.07, 0.6);
    for (int midi : {74, 79, 86, 91})
        s.mix(voice.bell(Instruments::noteFrequency(midi), 1.6), 0.7, 0.45);
    s.mix(voice.drum(0.8), 0.7, 0.7);
    s.normalise(0.85);
    return s;
}

/// Eight bars in a five-note mode on D, a zither over a bass, a drone, a drum
/// and a woodblock; it loops without a seam.
Signal lobbyMusic()
{
    const Instruments voice(musicRate);
    constexpr double beat = 0.6;  // 100 beats a minute
    constexpr int beats = 32;
    Signal s(musicRate, beats * beat);

    const std::vector<Note> tune = {
        {0, 69, 1.5},  {1.5, 67, 0.5}, {2, 69, 1},     {3, 72, 1},     {4, 74, 2, 1},  {6, 72, 1},
        {7, 69, 1},    {8, 67, 1.5},   {9.5, 69, 0.5}, {10, 67, 1},    {11, 65, 1},    {12, 62, 3, 2},
        {16, 65, 1},   {17, 67, 1},    {18, 69, 1.5},  {19.5, 72, 0.5}, {20, 74, 1},   {21, 77, 1},
        {22, 74, 1},   {23, 72, 1},    {24, 69, 1.5},  {25.5, 72, 0.5}, {26, 69, 1},   {27, 67, 1},
        {28, 62, 3, 1}, {31, 57, 1},
    };
    for (const Note& note : tune)
        s.mix(voice.pluck(Instruments::noteFrequency(note.midi), note.beats * beat + 0.8, note.bend), note.beat * beat,
              0.5, true);

    const int roots[] = {50, 50, 43, 50, 41, 48, 43, 50};  // D D G D F C G D
    for (int bar = 0; bar < 8; ++bar) {
        const double f = Instruments::noteFrequency(roots[bar]);
        s.mix(voice.pluck(f, beat * 2 + 0.6), bar * 4 * beat, 0.4, true);
        s.mix(voice.pluck(f * 1.5, beat * 2 + 0.6), (bar * 4 + 2) * beat, 0.25, true);
        s.mix(voice.drum(0.5), bar * 4 * beat, 0.35, true);
        s.mix(voice.drum(0.5), (bar * 4 + 2) * beat, 0.18, true);
        for (int offbeat : {1, 3})
            s.mix(voice.woodblock(880), (bar * 4 + offbeat + 0.5) * beat, 0.12, true);
    }
    s.mix(voice.drone(Instruments::noteFrequency(50), s.seconds()), 0, 0.05);
    s.mix(voice.drone(Instruments::noteFrequency(57), s.seconds()), 0, 0.035);
    s.normalise(0.7);
    return s;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: halvex-synth <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    const struct {
        const char* name;
        Signal (*make)();
    } sounds[] = {{"click", click}, {"Click Off", clickOff}, {"ready", ready}, {"chip", chip}, {"deal", deal},
                  {"deal_13", dealThirteen}, {"win", win}, {"lose", lose}, {"music_lobby", lobbyMusic},
                  {"pass", pass}, {"white_win", whiteWin}, {"flip", flip}};
    for (const auto& sound : sounds)
        if (!sound.make().writeWav(folder + "/" + sound.name + ".wav")) {
            std::fprintf(stderr, "halvex-synth: cannot write %s/%s.wav\n", folder.c_str(), sound.name);
            return 1;
        }
    for (const SlotSounds::Named& sound : SlotSounds::all(effectRate))
        if (!sound.signal.writeWav(folder + "/" + sound.name + ".wav")) {
            std::fprintf(stderr, "halvex-synth: cannot write %s/%s.wav\n", folder.c_str(), sound.name.c_str());
            return 1;
        }
    return 0;
}
