#pragma once

#include "engine/base/color.h"
#include "engine/render/gl.h"

#include <map>
#include <tuple>

namespace engine {

struct Bitmap;
struct Glyph;

// One texture for the letters and icons drawn so far, each at the size in pixels that it is shown at.
class UiAtlas {
public:
    static constexpr int Side = 2048;
    // The middle of a white patch, for what has no picture.
    static constexpr Vec2 White{2.f / Side};
    // A letter is kept at this many places between two pixels.
    static constexpr int Phases = 3;

    struct Place {
        Vec2 origin{0}, size{0}, offset{0}; // in pixels
    };

    UiAtlas();

    const Place& letter(const Glyph& glyph, float pixelsPerEm, int phase, float outline);
    const Place& icon(char32_t code, int side, Color tint);

    const gl::Texture& texture() const { return sheet; }
    // Something found no room; it shows as nothing until the atlas is cleared.
    bool isFull() const { return full; }
    void clear();

private:
    Place store(const Bitmap& bitmap);

    gl::Texture sheet;
    std::map<std::tuple<std::size_t, unsigned, int, int, int>, Place> letters;
    std::map<std::tuple<char32_t, int, float, float, float>, Place> icons;
    std::map<int, glm::ivec2> shelves; // by height, where the next picture goes
    int usedHeight = 0;
    bool full = false;
};

} // namespace engine
