/*
 * Starts endless alpha tweens on widgets when their component is created.
 */
#include "core/effects/fades.h"

#include "engine/scene/tween.h"
#include "engine/widgets/widget.h"

namespace haulton {

namespace {

engine::Tween& fadeForever(engine::Component& owner, ui::Widget& widget, float to, float seconds) {
    return owner.tween(seconds, [&widget, to](float t) { widget.alpha = glm::mix(1.f, to, t); })
        .target(widget)
        .loops(engine::Tween::Forever);
}

} // namespace

void AutoFadeInAndOut::onCreate() {
    for (ui::Widget* target : {img_root, tmp_words})
        if (target) fadeForever(*this, *target, to, time).unscaled();
}

// Only the fade starts here; the spin comes from the inherited AutoRotate::update, which runs each
// frame. The alpha moves between 1 and 0.1.
void AutoRotateAndBlink::onCreate() {
    fadeForever(*this, img_root, 0.1f, fadeDuration).ease(engine::Ease::InSine);
}

} // namespace haulton
