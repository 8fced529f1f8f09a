#pragma once

#include "engine/widgets/layout.h"
#include "engine/widgets/theme.h"

#include <string>
#include <vector>

namespace engine {
struct Glyph;
}

namespace ui {

class Painter;

std::string withoutColorTags(std::string_view text);

// A text as glyphs, broken into lines at the largest size that fits a box. It needs only the
// fonts' measures: nothing is rasterised until it is painted.
class TextLayout {
public:
    static constexpr float LineHeight = 1.25f;

    TextLayout(std::string_view text, float largestSize, int lineLimit);

    bool lacksGlyphs() const;
    // Unwrapped and at full size.
    float naturalWidth() const { return unwrappedWidth * fullSize; }

    void fit(Vec2 into);
    float height() const { return static_cast<float>(lines.size()) * LineHeight * size; }
    bool overflows() const { return !fits; }
    // `align` is the share of the spare room that comes before the lines.
    void paint(Painter& painter, const Rect& area, Vec2 align, const TextStyle& style) const;

private:
    struct Cell {
        char32_t code;
        const engine::Glyph* glyph; // null for a line break
        std::optional<Color> color;
    };
    struct Line {
        std::size_t begin, end;
        float width; // in ems
    };

    bool mayBreakBefore(std::size_t index) const;
    Line nextLine(std::size_t begin, float room) const;
    float breakLines(float room);
    void balance(float room);

    std::vector<Cell> cells;
    std::vector<Line> lines;
    float fullSize, size, unwrappedWidth;
    std::size_t maxLines;
    Vec2 box{-1};
    bool fits = true;
};

} // namespace ui
