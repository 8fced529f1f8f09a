#pragma once

#include "platform/audio.h"
#include "platform/desktop/worker.h"

#include <atomic>
#include <memory>

namespace platform::desktop {

// Sound mixed here and played through SDL's device. Opening the device and reading clips take time,
// so all of it happens on a worker, from the first sound on. Without a device the game is silent, and
// says so.
class MixerAudio : public Audio {
public:
    explicit MixerAudio(std::string soundsFolder);
    ~MixerAudio() override;

    void play(Source source, const std::string& clip, bool loop) override;
    void loopAfter(Source source, const std::string& clip, const std::string& intro) override;
    void playOneShot(Source source, const std::string& clip) override;
    void stop(Source source) override;
    void setVolume(Source source, float volume) override;
    bool isSilent() const override { return silent; }

private:
    class Mixer;

    std::atomic<bool> silent = false;
    std::unique_ptr<Mixer> mixer; // the worker's own
    Worker worker;
};

} // namespace platform::desktop
