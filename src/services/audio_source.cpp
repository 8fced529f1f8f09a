/*
 * Combines a source's volume, level and mute into one loudness and passes it, like the playing
 * calls, to the platform's audio under the source's own number.
 */
#include "services/audio_source.h"

#include "engine/base/numbers.h"
#include "platform/audio.h"
#include "platform/services.h"

namespace haulton {
namespace {

platform::Audio& audio() {
    return *platform::services().audio;
}

} // namespace

void AudioSource::play(const std::string& clip, bool loop) {
    audio().play(number, clip, loop);
}

void AudioSource::loopAfter(const std::string& clip, const std::string& intro) {
    audio().loopAfter(number, clip, intro);
}

void AudioSource::playOneShot(const std::string& clip) {
    audio().playOneShot(number, clip);
}

void AudioSource::stop() {
    audio().stop(number);
}

void AudioSource::setVolume(float to) {
    ownVolume = to;
    applyVolume();
}

void AudioSource::setLevel(float to) {
    // Held between 0 and 1, so 1.3 counts as 1; the volume is taken as given.
    level = engine::clamp01(to);
    applyVolume();
}

void AudioSource::setMute(bool on) {
    mute = on;
    applyVolume();
}

void AudioSource::follow(const AudioSource& other) {
    // Set directly, since setLevel then applies mute and level together.
    mute = other.mute;
    setLevel(other.level);
}

void AudioSource::applyVolume() {
    const float wanted = mute ? 0 : ownVolume * level;
    // Volume 0.5 at level 0.8 gives 0.4; asking for the same again sends nothing.
    if (std::exchange(heard, wanted) != wanted) audio().setVolume(number, wanted);
}

} // namespace haulton
