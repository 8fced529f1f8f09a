#pragma once

#include "engine/base/handle.h"
#include "engine/base/run_local.h"

#include <string>

namespace haulton {

// One voice of the platform's audio. What is heard is its volume, which fades and ads move, times
// its level, which is the player's slider; a muted source plays on unheard.
class AudioSource : public engine::Object {
public:
    void play(const std::string& clip, bool loop);
    void loopAfter(const std::string& clip, const std::string& intro);
    void playOneShot(const std::string& clip);
    void stop();

    float volume() const { return ownVolume; }
    void setVolume(float to);
    void setLevel(float to);
    void setMute(bool on);
    // Takes over the other's mute and level.
    void follow(const AudioSource& other);

private:
    void applyVolume();

    static inline engine::RunLocal<int> sourcesMade;

    const int number = (*sourcesMade)++;
    float ownVolume = 1, level = 1, heard = 1;
    bool mute = false;
};

} // namespace haulton
