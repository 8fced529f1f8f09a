#pragma once

#include "engine/scene/node.h"
#include "engine/scene/tween.h"

namespace haulton {

// Shakes a widget about its place to draw the eye, starting over if it is still shaking.
inline engine::Tween& nudge(engine::Component& owner, engine::Node& widget, engine::Vec2 by, float seconds,
                            int vibrato) {
    engine::stopTweens(widget);
    widget.position = engine::Vec3(0);
    return engine::punchPosition(owner, widget, {by, 0}, seconds, vibrato).unscaled();
}

} // namespace haulton
