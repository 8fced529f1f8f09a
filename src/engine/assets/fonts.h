#pragma once

#include "engine/base/math.h"

#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

class DataFolder;

// Takes one UTF-8 character off the front; a broken one reads as U+FFFD.
char32_t takeCodePoint(std::string_view& text);
// Chinese characters and their full-width marks.
bool isIdeograph(char32_t code);

struct Glyph {
    FT_FaceRec_* face = nullptr;
    unsigned index = 0; // 0 when no font has it
    float advance = 0;  // in ems
    bool isEmoji = false;
    std::size_t fontID = 0; // the same in every run
};

// Rows from the top, four bytes a pixel, with the colours multiplied by alpha.
struct Bitmap {
    glm::ivec2 size{0};
    glm::ivec2 offset{0}; // of its top left from the pen
    std::vector<std::uint8_t> rgba;
};

// The installed fonts, each opened when a glyph of it is first asked for. One that is not installed
// is logged, and its glyphs are missing.
class Fonts {
public:
    explicit Fonts(DataFolder& data);
    Fonts(const Fonts&) = delete;
    ~Fonts();

    // In the chosen language's fonts. The reference stays good.
    const Glyph& glyph(char32_t code);

    // White. `shift` moves it right by a fraction of a pixel, `outline` fattens it all round.
    Bitmap rasterise(const Glyph& glyph, float pixelsPerEm, float shift, float outline);
    // A square of that side; empty if the font has no such picture.
    Bitmap emoji(char32_t code, int side);

private:
    FT_FaceRec_* face(const std::string& file);
    Glyph lookUp(char32_t code);

    DataFolder& folder;
    FT_LibraryRec_* library = nullptr;
    std::unordered_map<std::string, FT_FaceRec_*> faces;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
};

Fonts& fonts();

} // namespace engine
