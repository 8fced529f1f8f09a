#pragma once

#include <string>

namespace platform {

// Plays clips, named by their files, on numbered sources. A source has one volume, holds one clip,
// and lets any number of one-shots overlap it. No call waits for the device.
class Audio {
public:
    using Source = int;

    virtual ~Audio() = default;

    virtual void play(Source source, const std::string& clip, bool loop) = 0;
    // Stops the source now and starts the loop once as much time has passed as the intro lasts.
    virtual void loopAfter(Source source, const std::string& clip, const std::string& intro) = 0;
    virtual void playOneShot(Source source, const std::string& clip) = 0;
    virtual void stop(Source source) = 0;
    virtual void setVolume(Source source, float volume) = 0;
    // True once it is known that there is no device to play on. Any thread may ask.
    virtual bool isSilent() const { return false; }
};

} // namespace platform
