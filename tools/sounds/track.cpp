/*
 * Synthesises sound by summing sines and noise into a buffer of fixed length, then writes it as a
 * WAV file. Notes, whooshes and echoes all pass through `add`, which alone decides what happens
 * beyond the end. Levels are free to exceed 1 while mixing, because `save` scales the whole
 * buffer. An echo covers only what was added before it, so it belongs after the notes.
 */
#include "track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <random>

namespace sounds {
namespace {

using std::numbers::pi;

// A clip that is no loop fades over its last moments, so that it never ends on a click.
constexpr double TailSeconds = 0.03;

// Rounds to the nearest sample: 0.11 seconds are 3520. Times must not be negative, as the cast
// would turn them into huge indices.
std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Track::SampleRate));
}

// From 0 to 1, without corners.
double smooth(double fraction) {
    const double x = std::clamp(fraction, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// Lowest byte first, as WAV wants it: 16000, or 0x3E80, becomes 80 3E.
void put(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

std::string wavHeader(std::uint32_t dataSize) {
    constexpr int Pcm = 1, Channels = 1, BytesPerSample = 2, FormatSize = 16;
    std::string bytes = "RIFF";
    // The size leaves out the first 8 of the 44 header bytes, hence 36.
    put(bytes, dataSize + 36, 4);
    bytes += "WAVEfmt ";
    put(bytes, FormatSize, 4);
    put(bytes, Pcm, 2);
    put(bytes, Channels, 2);
    put(bytes, Track::SampleRate, 4);
    put(bytes, Track::SampleRate * BytesPerSample, 4);
    put(bytes, BytesPerSample, 2);
    put(bytes, 8 * BytesPerSample, 2);
    bytes += "data";
    put(bytes, dataSize, 4);
    return bytes;
}

} // namespace

const Voice Mallet{.partials = {{1, 1}, {4, 0.18}}, .decay = 9};
const Voice Bell{.partials = {{1, 1}, {2, 0.3}, {3, 0.1}, {4.2, 0.05}}, .decay = 4};
const Voice Piano{.partials = {{1, 1}, {2, 0.28}, {3, 0.08}}, .attack = 0.008, .decay = 2, .release = 0.3};
// The partial at 1.003 lies so close to the first that the two beat slowly, about 1.3 times a
// second at 440 Hz.
const Voice Pad{.partials = {{1, 1}, {1.003, 0.6}, {2, 0.12}}, .attack = 0.9, .decay = 0.1, .release = 1.2};
const Voice Bass{.partials = {{1, 1}, {2, 0.35}, {3, 0.08}}, .attack = 0.015, .decay = 1.2, .release = 0.25};
const Voice Knock{.partials = {{1, 1}, {2.4, 0.3}}, .attack = 0.002, .decay = 40, .release = 0.02, .glide = -5};
const Voice Rise{.partials = {{1, 1}, {2, 0.1}}, .attack = 0.08, .decay = 1, .release = 0.1, .glide = 14};

Track::Track(double seconds, bool isLoop) : samples(samplesIn(seconds)), loops(isLoop) {}

void Track::add(std::size_t index, double value) {
    if (loops || index < samples.size()) samples[index % samples.size()] += static_cast<float>(value);
}

void Track::note(const Voice& voice, int pitch, double start, double seconds, double gain) {
    const std::size_t first = samplesIn(start), count = samplesIn(seconds);
    // Multiplied in once per sample, this adds up to the whole glide by the end of the note: 14
    // semitones make a factor of about 2.24.
    const double glidePerSample = std::exp2(voice.glide / 12 / static_cast<double>(count));
    for (const auto& [ratio, partialGain] : voice.partials) {
        // The square root makes higher partials die sooner: one at ratio 4 decays twice as fast as
        // the fundamental.
        const double decayPerSample = std::exp(-voice.decay * std::sqrt(ratio) / SampleRate);
        double turn = 2 * pi * 440 * std::exp2((pitch - A) / 12.0) * ratio / SampleRate;
        double phase = 0, level = gain * partialGain;
        // The phase is summed step by step instead of computed from the time, so the wave stays
        // unbroken while the pitch glides.
        for (std::size_t i = 0; i < count; ++i, phase += turn, turn *= glidePerSample, level *= decayPerSample) {
            const double time = static_cast<double>(i) / SampleRate;
            add(first + i,
                std::sin(phase) * level * smooth(time / voice.attack) * smooth((seconds - time) / voice.release));
        }
    }
}

void Track::run(const Voice& voice, const std::vector<int>& pitches, double start, double step, double seconds,
                double gain) {
    for (const int pitch : pitches) {
        note(voice, pitch, start, seconds, gain);
        start += step;
    }
}

void Track::whoosh(double start, double seconds, double gain) {
    // The default seed gives the same noise on each run, so the output can be reproduced.
    std::minstd_rand noise;
    const std::size_t count = samplesIn(seconds);
    double filtered = 0, filteredTwice = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double fraction = static_cast<double>(i) / static_cast<double>(count);
        // The low-pass filter opens from 0.05 to 0.3, which brightens the noise as it goes on.
        const double openness = 0.05 + 0.25 * fraction;
        filtered += openness * (2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1 - filtered);
        filteredTwice += openness * (filtered - filteredTwice);
        add(samplesIn(start) + i, gain * filteredTwice * std::pow(std::sin(pi * fraction), 2));
    }
}

void Track::echo(double delay, double gain) {
    // A copy, because `add` changes `samples`: reading from there would echo the echoes as well.
    const std::vector<float> dry = samples;
    for (int repeat = 1; repeat <= 3; ++repeat) {
        const std::size_t offset = samplesIn(delay * repeat);
        const double level = std::pow(gain, repeat);
        for (std::size_t i = 0; i < dry.size(); ++i) add(i + offset, dry[i] * level);
    }
}

void Track::save(const std::string& path, double peak) const {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Measures the larger swing of either sign, so neither side passes `peak`: 0.3 allows values
    // up to about 9830.
    const double scale = peak * INT16_MAX / std::max(-lowest, highest);
    std::string bytes = wavHeader(static_cast<std::uint32_t>(samples.size() * 2));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Reaches 0 exactly at the last sample. A loop keeps its full level, since its end has to
        // join its beginning.
        const double tail = loops ? 1 : smooth(static_cast<double>(samples.size() - 1 - i) / SampleRate / TailSeconds);
        // The cast keeps the two's complement bits, so -2 is written as FE FF.
        put(bytes, static_cast<std::uint32_t>(std::lround(samples[i] * scale * tail)), 2);
    }
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors that would otherwise wait in the buffer; a file
    // that failed to open is caught here too.
    if (!(file << bytes << std::flush)) throw std::runtime_error(path + " cannot be written");
}

} // namespace sounds
