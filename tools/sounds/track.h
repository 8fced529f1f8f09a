#pragma once

#include <string>
#include <vector>

namespace sounds {

// An instrument: a few sine partials that swell and die away, the higher ones sooner.
struct Voice {
    struct Partial {
        double ratio, gain;
    };

    std::vector<Partial> partials;
    double attack = 0.004; // seconds
    double decay = 5;      // how fast it dies away, per second
    double release = 0.05; // seconds
    double glide = 0;      // semitones that the pitch moves over the note
};

extern const Voice Mallet, Bell, Piano, Pad, Bass, Knock, Rise;

// Pitches are MIDI numbers.
enum Pitch { C = 60, D = 62, E = 64, F = 65, G = 67, A = 69, B = 71, Octave = 12 };

// Mono sound being written. What runs over the end of a loop comes back in at its beginning.
class Track {
public:
    static constexpr int SampleRate = 32000;

    explicit Track(double seconds, bool isLoop = false);

    void note(const Voice& voice, int pitch, double start, double seconds, double gain = 1);
    // The pitches one after another, each ringing for `seconds`.
    void run(const Voice& voice, const std::vector<int>& pitches, double start, double step, double seconds,
             double gain = 1);
    // A breath of filtered noise that swells and fades.
    void whoosh(double start, double seconds, double gain);
    // A few soft repeats, which put the sound into a room.
    void echo(double delay, double gain);

    // As 16-bit WAV, with the loudest sample at `peak`. Throws when the file cannot be written.
    void save(const std::string& path, double peak) const;

private:
    void add(std::size_t index, double value);

    std::vector<float> samples;
    bool loops;
};

} // namespace sounds
