/*
 * Holds one picture source at a time, a sprite, raw pixels or a stage, and paints it inside the
 * widget's bounds. Each setter clears the other sources, and paint takes the first that is
 * present, then adds the sprite's badge on top.
 */
#include "engine/widgets/image.h"

#include "engine/assets/fonts.h"
#include "engine/widgets/painter.h"
#include "engine/world3d/stage.h"

namespace ui {
namespace {

constexpr float BadgeShare = 0.52f;

Rect fitted(const Rect& box, Vec2 shape) {
    // The smaller of the two ratios wins, so a square shape in a box of 200 by 100 becomes 100 by
    // 100 in the middle.
    return Rect::around(box.center(), shape * std::min(box.size.x / shape.x, box.size.y / shape.y));
}

char32_t firstCode(std::string_view text) {
    return engine::takeCodePoint(text);
}

} // namespace

void Image::setSprite(const engine::Sprite& to) {
    sprite = to;
    pixels = nullptr;
    stage = nullptr;
}

void Image::setPixels(glm::ivec2 pixelSize, std::span<const std::uint8_t> rgba) {
    sprite = {};
    stage = nullptr;
    // Four bytes a pixel, so 2 by 2 needs 16; with fewer, or without area, the picture is dropped.
    // Starting from ptrdiff_t keeps the product from being computed as int.
    if (pixelSize.x <= 0 || pixelSize.y <= 0 || std::ssize(rgba) < std::ptrdiff_t{4} * pixelSize.x * pixelSize.y)
        return pixels.reset();
    // The same object is refilled, so the pointer stays equal and only the revision shows that the
    // bytes are new.
    if (!pixels) pixels = std::make_shared<Pixels>();
    pixels->size = pixelSize;
    pixels->rgba.assign(rgba.begin(), rgba.end());
    ++pixels->revision;
}

void Image::setStage(engine::Stage& to) {
    // This also clears the stage, so the new one has to be stored after it.
    setSprite({});
    stage = to;
}

void Image::paint(Painter& painter) {
    Widget::paint(painter);
    if (bounds().isEmpty()) return;
    const Painter::Picture square{fitted(bounds(), Vec2(1)), color, greyed};
    if (stage) {
        painter.stage(static_cast<engine::Stage&>(*stage), {bounds(), color, greyed, skin.radius});
    } else if (pixels) {
        painter.pixels(pixels, {fitted(bounds(), pixels->size), color, greyed, skin.radius});
    } else if (!sprite.model.empty()) {
        painter.portrait(sprite.model, square);
    } else if (sprite) {
        painter.emoji(firstCode(sprite.glyph), square, sprite.tint);
    }
    if (!sprite.badge.empty()) {
        const Vec2 size = square.rect.size * BadgeShare;
        // On a square of 100 the badge is 52 wide and starts at about 52.2, so it hangs over the
        // lower right corner by about 4.
        painter.emoji(firstCode(sprite.badge), {{square.rect.end() - size * 0.92f, size}, color, greyed});
    }
}

} // namespace ui
