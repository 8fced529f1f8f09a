#pragma once

#include "engine/scene/component.h"

namespace engine {

// Plays one of its named clips at a time, while it is active.
//     animator.define("build", {.seconds = 0.6f, .pose = [&body](float t) { body.scale.y = t; }});
class Animator : public Component {
public:
    struct Cue {
        float seconds = 0;
        Action action;
    };
    struct Clip {
        float seconds = 0;
        // Given the progress from 0 to 1.
        std::function<void(float)> pose;
        // In order of time. None is skipped, however long the frame.
        std::vector<Cue> cues;
        // The clip that follows; its own name makes a loop.
        std::string next;
    };

    void define(std::string name, Clip clip);
    // Starts that clip from its beginning. A name without a clip does nothing.
    void setTrigger(std::string_view name);
    // The clip that is playing, or empty.
    std::string_view state() const;

private:
    using NamedClip = std::pair<std::string, Clip>;

    void update() override;

    std::vector<std::shared_ptr<const NamedClip>> clips;
    std::shared_ptr<const NamedClip> playing;
    float elapsed = 0;
    std::size_t nextCue = 0;
    int startCount = 0;
};

} // namespace engine
