// Writes the game's sound effects and its music into a folder. All of it is in C major, so that the
// effects sit well on the music.

#include "music.h"

#include <cstdio>
#include <filesystem>

namespace {

using namespace sounds;

// Semitone offsets to add to a pitch: G + Up is 67 + 12 = 79, and C + High is 60 + 24 = 84.
constexpr int Up = Octave, High = 2 * Octave, Down = -Octave;

// The clip holds exactly `seconds` of sound, and whatever `write` places beyond that is dropped.
// Saving scales the loudest sample to `peak`, so gains inside `write` only balance the parts of
// one effect against each other.
struct Effect {
    const char* name;
    double seconds;
    double peak;
    void (*write)(Track&);
};

void hammer(Track& track, int blows) {
    // Parentheses matter here: braces would make a list of the two numbers `blows` and G. Three
    // blows end at 0.22 + 0.1 = 0.32, just before the bells of upgrade_storage at 0.35.
    track.run(Knock, std::vector<int>(blows, G), 0, 0.11, 0.1, 1.2);
}

const Effect Effects[] = {
    {"click", 0.08, 0.22, [](Track& t) { t.note(Knock, G + Up, 0, 0.06); }},
    {"warning", 0.45, 0.36,
     [](Track& t) {
         t.run(Mallet, {E, C}, 0, 0.13, 0.3);
     }},
    {"confirm_manufactory", 0.5, 0.36,
     [](Track& t) {
         hammer(t, 1);
         t.run(Mallet, {G, C + Up}, 0.05, 0.08, 0.35);
     }},
    {"upgrade_manufactory", 1.1, 0.42,
     [](Track& t) {
         hammer(t, 2);
         t.run(Bell, {C + Up, E + Up, G + Up}, 0.24, 0.08, 0.7, 0.7);
     }},
    {"upgrade_storage", 1.2, 0.42,
     [](Track& t) {
         hammer(t, 3);
         t.run(Bell, {G, C + Up, E + Up}, 0.35, 0.08, 0.7, 0.7);
     }},
    {"upgrade_vehicle", 1.0, 0.42,
     [](Track& t) {
         // Rise glides up 14 semitones, here from 55 to 69, and the first bell enters while it is
         // fading.
         t.note(Rise, G + Down, 0, 0.3, 0.7);
         t.run(Bell, {E + Up, G + Up, C + High}, 0.24, 0.07, 0.6, 0.7);
     }},
    {"instantFinish_manufacture", 0.8, 0.38,
     [](Track& t) {
         t.run(Mallet, {C, E, G, C + Up}, 0, 0.045, 0.25, 0.7);
         t.note(Bell, G + Up, 0.2, 0.6);
     }},
    {"instantFinish", 0.8, 0.38,
     [](Track& t) {
         t.whoosh(0, 0.28, 2);
         t.run(Bell, {G + Up, C + High}, 0.18, 0.07, 0.55);
     }},
    {"unlock_driver", 0.9, 0.4,
     [](Track& t) {
         t.run(Piano, {G, C + Up, G, E + Up}, 0, 0.11, 0.5);
     }},
    {"draw_vehicle", 0.9, 0.38,
     [](Track& t) {
         t.whoosh(0, 0.6, 1.2);
         t.run(Mallet, {C, D, E, G, A, C + Up, D + Up, E + Up}, 0, 0.065, 0.35);
     }},
    {"draw_frag", 0.7, 0.36,
     [](Track& t) {
         t.run(Mallet, {E + Up, C + Up, G + Up, D + Up, A + Up}, 0, 0.07, 0.35);
     }},
    {"result_vehicle", 1.8, 0.48,
     [](Track& t) {
         t.run(Bell, {G, C + Up, E + Up}, 0, 0.11, 0.4, 0.8);
         // Starts only 0.015 apart make this a strummed chord; its last note ends at 0.42 + 1.3 =
         // 1.72, inside the clip.
         t.run(Piano, {C, G, E + Up, G + Up, C + High}, 0.36, 0.015, 1.3, 0.55);
     }},
    {"result_frag", 1.1, 0.42,
     [](Track& t) {
         t.run(Bell, {C + Up, E + Up, G + Up, C + High}, 0, 0.075, 0.8);
     }},
    {"decompose", 0.8, 0.38,
     [](Track& t) {
         t.run(Knock, {E + Up, A, C + Up, E, G}, 0, 0.065, 0.1);
         t.run(Mallet, {G, C}, 0.33, 0.09, 0.35, 0.7);
     }},
};

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("usage: make_sounds FOLDER");
    const std::string folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const Effect& effect : Effects) {
        Track track(effect.seconds);
        effect.write(track);
        // Has to follow `write`, because it repeats what the track already holds. The click lasts
        // 0.08, so even its first repeat, at 0.09, falls past the end.
        track.echo(0.09, 0.15);
        track.save(folder + "/" + effect.name + ".wav", effect.peak);
    }
    // cityMusic has already added its own echo.
    cityMusic().save(folder + "/inGame.wav", 0.3);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return EXIT_FAILURE;
}
