/*
 * Builds the music by laying notes on one looping track, with times counted in beats and converted
 * to seconds. The chord table sets the length of a verse, and the accompaniment cycles through it
 * for the whole loop. Each tune is then laid over one verse, so it needs as many bars as there are
 * chords. The echo comes last, since it repeats what is already there.
 */
#include "music.h"

#include <array>

namespace sounds {
namespace {

// A bar lasts 3 seconds, so the eight chords make a verse of 24 and the loop lasts 72.
constexpr double Beat = 0.75, Bar = 4 * Beat;
constexpr int Rest = -1, Verses = 3;

struct Chord {
    int root;
    std::array<int, 3> tones;
};

constexpr Chord Chords[] = {
    {C - Octave, {G - Octave, C, E}},              //
    {A - 2 * Octave, {A - Octave, C, E}},          //
    {F - 2 * Octave, {A - Octave, C, F}},          //
    {G - 2 * Octave, {G - Octave, B - Octave, D}}, //
    {E - Octave, {G - Octave, B - Octave, E}},     //
    {A - 2 * Octave, {A - Octave, C, E}},          //
    {D - Octave, {A - Octave, D, F}},              //
    {G - 2 * Octave, {G - Octave, B - Octave, D}},
};
constexpr double Verse = std::size(Chords) * Bar;

// The beats of each bar must add up to 4, which nothing checks: a bar of 3.5 would pull all later
// notes ahead of their chords.
struct Step {
    int pitch;
    double beats;
};
using Tune = std::vector<std::vector<Step>>; // bar by bar, an octave below where it sounds

const Tune FirstTune{
    {{E, 1.5}, {G, 0.5}, {E, 1}, {D, 1}}, {{C, 2}, {Rest, 1}, {E, 1}},
    {{F, 1.5}, {A, 0.5}, {G, 1}, {F, 1}}, {{D, 3}, {Rest, 1}},
    {{E, 1.5}, {G, 0.5}, {B, 2}},         {{A, 1.5}, {G, 0.5}, {E, 2}},
    {{F, 1}, {E, 1}, {D, 1}, {C, 1}},     {{D, 3}, {Rest, 1}},
};
const Tune SecondTune{
    {{G, 2}, {C + Octave, 1}, {G, 1}},   {{A, 1.5}, {G, 0.5}, {E, 2}},
    {{Rest, 1}, {C, 1}, {F, 1}, {A, 1}}, {{G, 3}, {Rest, 1}},
    {{G, 1}, {E, 1}, {G, 1}, {B, 1}},    {{C + Octave, 2}, {A, 2}},
    {{A, 1.5}, {F, 0.5}, {D, 2}},        {{D, 1}, {E, 1}, {D, 2}},
};

void accompany(Track& track, const Chord& chord, double start) {
    // One second longer than the bar, so that a chord still fades while the next one swells. In
    // the last bar that second wraps round to the start.
    for (const int tone : chord.tones) track.note(Pad, tone, start, Bar + 1, 0.09);
    track.note(Bass, chord.root, start, 2.5 * Beat, 0.42);
    track.note(Bass, chord.root + 7, start + 2.5 * Beat, 1.5 * Beat, 0.22);

    constexpr int Pattern[] = {0, 1, 2, 1, Rest, 2, 1, 2};
    for (int eighth = 0; eighth < std::ssize(Pattern); ++eighth) {
        // Must come before the lookup below, where Rest would be the index -1.
        if (Pattern[eighth] == Rest) continue;
        // The off-beats come a little late and a little softer, which makes it stroll.
        const bool offBeat = eighth % 2 == 1;
        track.note(Mallet, chord.tones[Pattern[eighth]] + Octave, start + (eighth * 0.5 + offBeat * 0.06) * Beat, 0.6,
                   offBeat ? 0.13 : 0.2);
    }
}

void sing(Track& track, const Tune& tune, double start) {
    for (const auto& bar : tune) {
        for (const auto& [pitch, beats] : bar) {
            // The extra 0.3 equals the release of Piano, so the fade begins only after the written
            // length.
            if (pitch != Rest) track.note(Piano, pitch + Octave, start, beats * Beat + 0.3, 0.36);
            start += beats * Beat;
        }
    }
}

} // namespace

Track cityMusic() {
    Track track(Verses * Verse, true);
    for (std::size_t bar = 0; bar < Verses * std::size(Chords); ++bar)
        accompany(track, Chords[bar % std::size(Chords)], static_cast<double>(bar) * Bar);
    sing(track, FirstTune, Verse);
    sing(track, SecondTune, 2 * Verse);
    track.echo(Beat / 2, 0.2);
    return track;
}

} // namespace sounds
