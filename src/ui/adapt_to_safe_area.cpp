/*
 * Moves its node sideways by the screen inset at its edge, turned into canvas units, and works it
 * out again only when that inset or the screen's height has changed.
 */
#include "ui/adapt_to_safe_area.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/widgets/canvas.h"

namespace haulton {

void AdaptToSafeArea::update() {
    const engine::Screen& screen = engine::screen();
    const float inset = adaptEdge == AdaptEdge::Left ? screen.insetLeft : -screen.insetRight;
    const engine::Vec2 now(inset, screen.size.y);
    if (std::exchange(adaptedTo, now) == now) return;
    // Only the difference is added, so other movement of the node is kept: a shift going from 40
    // to 0 moves it by -40.
    const float before = std::exchange(shift, shiftFor(inset));
    node().position.x += shift - before;
}

float AdaptToSafeArea::shiftFor(float inset) const {
    const ui::CanvasScaler& scaler = canvasScaler ? *canvasScaler : ui::canvas().scaler;
    if (inset == 0) return 0;
    if (engine::screen().size.x < engine::screen().size.y)
        engine::log::info("Notch adapter currently supports landscape only");
    else if (scaler.match() < 1)
        engine::log::info("Notch adapter currently works for height-match scaler only");
    else
        return inset / scaler.pixelsPerUnit();
    return 0;
}

} // namespace haulton
