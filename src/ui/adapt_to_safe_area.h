#pragma once

#include "engine/scene/component.h"

namespace ui {
struct CanvasScaler;
}

namespace haulton {

// Keeps a widget that stands at a side of the screen clear of a notch there.
class AdaptToSafeArea : public engine::Component {
public:
    enum class AdaptEdge { Left, Right };

    explicit AdaptToSafeArea(AdaptEdge edge) : adaptEdge(edge) {}

    // The game's canvas when null.
    const ui::CanvasScaler* canvasScaler = nullptr;

private:
    void update() override;
    float shiftFor(float inset) const;

    AdaptEdge adaptEdge;
    // The inset and the screen's height when it last adapted.
    engine::Vec2 adaptedTo{0};
    float shift = 0;
};

} // namespace haulton
