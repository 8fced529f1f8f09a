#pragma once

#include "engine/assets/sprite.h"
#include "engine/widgets/widget.h"

#include <span>

namespace engine {
class Stage;
}

namespace ui {

// Rows from the top, four bytes a pixel.
struct Pixels {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;
    int revision = 0;
};

// Shows one of three things, whichever was set last. A sprite and pixels keep their shape; a stage
// fills the rectangle.
class Image : public Widget {
public:
    bool greyed = false;
    Color color; // multiplies the picture

    void setSprite(const engine::Sprite& to);
    const engine::Sprite& getSprite() const { return sprite; }
    void setPixels(glm::ivec2 pixelSize, std::span<const std::uint8_t> rgba);
    void setStage(engine::Stage& to);

private:
    void paint(Painter& painter) override;

    engine::Sprite sprite;
    std::shared_ptr<Pixels> pixels;
    engine::Handle<engine::Object> stage;
};

} // namespace ui
