#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace ui {
struct CanvasScaler;
}

namespace haulton {

// Fits the canvas to the shape of the screen: a screen wider than 1.6 to 1, read to a tenth, has the
// canvas match its height, a narrower one its width. A window may change its shape while the game
// runs, and then the fit is chosen again.
class AutoScaleScreenSize : public engine::Component {
public:
    explicit AutoScaleScreenSize(ui::CanvasScaler& scaler) : canvasScaler(scaler) {}

    // 1 to match the height, 0 to match the width.
    static float matchFor(glm::ivec2 screen);

private:
    void onCreate() override { fit(); }
    void update() override;
    void fit();

    ui::CanvasScaler& canvasScaler;
    glm::ivec2 fittedTo{0};
};

} // namespace haulton
