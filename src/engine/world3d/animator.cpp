/*
 * Advances the playing clip each frame: the pose first, then the cues that are due, and at the end
 * the clip named as next.
 */
#include "engine/world3d/animator.h"

#include "engine/scene/engine.h"

namespace engine {

void Animator::define(std::string name, Clip clip) {
    std::erase_if(clips, [&](const auto& known) { return known->first == name; });
    clips.push_back(std::make_shared<const NamedClip>(std::move(name), std::move(clip)));
}

void Animator::setTrigger(std::string_view name) {
    const auto found = std::ranges::find_if(clips, [&](const auto& clip) { return clip->first == name; });
    if (found == clips.end()) return;
    playing = *found;
    elapsed = 0;
    nextCue = 0;
    ++startCount;
    run(playing->second.pose, 0.f);
}

std::string_view Animator::state() const {
    return playing ? playing->first : std::string_view();
}

void Animator::update() {
    if (!playing) return;
    // Keeps the clip alive even if its own pose or a cue defines that name anew.
    const auto current = playing;
    const Clip& clip = current->second;
    const int started = startCount;
    elapsed += time().delta;
    // A clip of 0 seconds is over at once, so the division below is never by zero.
    const bool over = elapsed >= clip.seconds;
    if (clip.pose) clip.pose(over ? 1 : elapsed / clip.seconds);
    while (nextCue < clip.cues.size() && (over || clip.cues[nextCue].seconds <= elapsed)) {
        run(clip.cues[nextCue++].action);
        if (startCount != started) return; // the cue started another clip
    }
    if (!over) return;
    // Cleared first, so that state() is empty when next names no clip.
    playing = nullptr;
    setTrigger(clip.next);
}

} // namespace engine
