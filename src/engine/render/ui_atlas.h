#pragma once

#include "engine/base/color.h"
#include "engine/render/gl.h"

#include <deque>
#include <map>
#include <tuple>

namespace engine {

struct Bitmap;
struct Glyph;

// The letters and icons drawn since it was last cleared, each at the size in pixels that it is shown
// at, on as few sheets as they need and no more than it is allowed.
class UiAtlas {
public:
    static constexpr int Side = 1024;
    // The middle of a white patch that every sheet has, for what has no picture.
    static constexpr Vec2 White{2.f / Side};
    // A letter is kept at this many places between two pixels.
    static constexpr int Phases = 3;

    struct Place {
        Vec2 origin{0}, size{0}, offset{0}; // in pixels
        const gl::Texture* sheet = nullptr;
    };

    UiAtlas();

    const Place& letter(const Glyph& glyph, float pixelsPerEm, int phase, float outline);
    const Place& icon(char32_t code, int side, Color tint);
    bool hasIcon(char32_t code, int side, Color tint) const {
        return icons.contains({code, side, tint.r, tint.g, tint.b});
    }

    // That one if it is a sheet, and otherwise the first.
    const gl::Texture& sheetLike(const gl::Texture* texture) const;
    // Something found no room; it shows as nothing until the atlas is cleared.
    bool isFull() const { return full; }
    // Forgets all it holds, and keeps its sheets for what comes next.
    void clear();
    // Lets it use one sheet more, for a frame that by itself needs more room than its sheets; false
    // when it has all it may have.
    bool widen();

private:
    struct Shelf {
        gl::Texture* sheet = nullptr;
        glm::ivec2 next{Side, 0};
    };

    void beginSheet();
    bool openShelf(Shelf& shelf, int height);
    Place store(const Bitmap& bitmap);

    std::deque<gl::Texture> sheets;
    std::map<std::tuple<std::size_t, unsigned, int, int, int>, Place> letters;
    std::map<std::tuple<char32_t, int, float, float, float>, Place> icons;
    std::map<int, Shelf> shelves; // by height
    std::size_t usedSheets = 0, allowedSheets = 1;
    int usedHeight = 0; // of the last sheet in use
    bool full = false;
};

} // namespace engine
