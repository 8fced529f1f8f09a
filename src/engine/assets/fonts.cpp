/*
 * Looks up characters in the installed fonts and draws them with FreeType as premultiplied RGBA
 * bitmaps. glyph caches what lookUp finds for each language and character, and lookUp opens fonts
 * through face, which caches them too. rasterise draws outlines, while emoji scales a colour
 * picture stored in the font. Both work on shared faces, so each sets the size and loads its glyph
 * anew before reading the face's glyph slot.
 */
#include "engine/assets/fonts.h"

#include "engine/assets/data_folder.h"
#include "engine/assets/localization.h"
#include "engine/base/log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include <stb_image_resize.h>

#include <bit>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr auto EmojiFont = "NotoColorEmoji.ttf";
constexpr char32_t FirstEmoji = 0x2190; // below it the emoji font has only plain signs and digits
constexpr char32_t Replacement = 0xFFFD;
constexpr float EmojiAdvance = 1.25f;
// A font lighter than bold is thickened by this share of an em, to stand beside the others.
constexpr float Thickening = 0.035f;

// FreeType measures in 64ths of a pixel: 1.4 pixels become 89.6, rounded to 90.
FT_Pos fixedPoint(float pixels) {
    return std::lround(pixels * 64);
}

// The first match wins, so a font in the game's own folder goes before an installed one. A folder
// that is missing or fails midway is passed over; an empty result means not found.
std::string findFontFile(const DataFolder& data, const std::string& file) {
    std::vector<fs::path> folders{data.path("fonts"), "/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) folders.push_back(fs::path(home) / ".local/share/fonts");
    for (const fs::path& folder : folders) {
        std::error_code error;
        for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
            if (entry->path().filename() == file) return entry->path();
    }
    return {};
}

// Weight 400 is light, while 600 and 700 are not. A font without the OS/2 table is left as it is.
bool isLight(FT_Face face) {
    const auto* table = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    return table && table->usWeightClass < 600;
}

void fatten(FT_Library library, FT_Glyph& shape, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker)) return;
    FT_Stroker_Set(stroker, fixedPoint(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the shape with its outer border, which is filled when drawn, so the glyph grows by
    // the radius on all sides. The old shape is freed by this call.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Bitmap blank(glm::ivec2 size) {
    return {.size = size, .rgba = std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y * 4))};
}

} // namespace

char32_t takeCodePoint(std::string_view& text) {
    if (text.empty()) return Replacement;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes. For E2 82 AC that is 3, the mask leaves 2 of
    // the lead, and six bits from each further byte make 0x20AC.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // One leading bit marks a continuation byte without a lead, and more than four no valid lead.
    // Just this byte is consumed, so reading resumes at the next.
    if (length == 1 || length > 4) return Replacement;
    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The offending byte stays in the text, as it may begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (text.front() & 0x3F);
    }
    return code;
}

bool isIdeograph(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

Fonts& fonts() {
    return data().derived<Fonts>();
}

Fonts::Fonts(DataFolder& data) : folder(data) {
    if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType does not start");
}

Fonts::~Fonts() {
    // This also frees every face opened from the library, so the map needs no clean-up of its own.
    FT_Done_FreeType(library);
}

FT_Face Fonts::face(const std::string& file) {
    const auto [entry, isNew] = faces.try_emplace(file, nullptr);
    // A failure is kept as well, so a missing font is searched for and logged only once.
    if (isNew && FT_New_Face(library, findFontFile(folder, file).c_str(), 0, &entry->second))
        log::error("The font {0} is not installed", file);
    return entry->second;
}

const Glyph& Fonts::glyph(char32_t code) {
    // The language fills the upper 32 bits of the key and the character the lower, so a change of
    // language leads to new lookups and leaves the old entries valid.
    const auto [entry, isNew] = glyphs.try_emplace(static_cast<std::uint64_t>(Localization::selected()) << 32 | code);
    if (isNew) entry->second = lookUp(code);
    return entry->second;
}

Glyph Fonts::lookUp(char32_t code) {
    if (code >= FirstEmoji && !isIdeograph(code)) {
        const FT_Face pictures = face(EmojiFont);
        if (const unsigned index = FT_Get_Char_Index(pictures, code)) return {pictures, index, EmojiAdvance, true};
    }
    const Language& language = Localization::languages().at(static_cast<std::size_t>(Localization::selected()));
    std::array files{&language.font, &language.ideographFont};
    // Ideographs try their own font first and other characters the main one; the second font is
    // the fallback for either.
    if (isIdeograph(code)) std::swap(files[0], files[1]);
    for (const std::string* file : files) {
        const FT_Face font = face(*file);
        const unsigned index = FT_Get_Char_Index(font, code);
        FT_Fixed advance = 0;
        // A font that did not open gives index 0 and is skipped here, before its face is
        // dereferenced below.
        if (!index || FT_Get_Advance(font, index, FT_LOAD_NO_SCALE, &advance)) continue;
        // Unscaled advances are in font units: 1024 of 2048 is 0.5 em. A light font gets the
        // thickening added, because rasterise widens its shapes by as much.
        const float ems = static_cast<float>(advance) / font->units_per_EM + (isLight(font) ? Thickening : 0);
        return {font, index, ems, false, std::hash<std::string>()(*file)};
    }
    return {.face = face(language.font), .advance = 0.7f};
}

Bitmap Fonts::rasterise(const Glyph& glyph, float pixelsPerEm, float shift, float outline) {
    const FT_Face font = glyph.face;
    // At 72 dots per inch a point is a pixel, so the size can be given in pixels per em.
    if (!font || FT_Set_Char_Size(font, 0, fixedPoint(pixelsPerEm), 72, 72) ||
        FT_Load_Glyph(font, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING))
        return {};
    if (isLight(font)) FT_Outline_Embolden(&font->glyph->outline, fixedPoint(Thickening * pixelsPerEm));
    FT_Outline_Translate(&font->glyph->outline, fixedPoint(shift), 0);
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(font->glyph, &shape)) return {};
    if (outline > 0) fatten(library, shape, outline);
    Bitmap made;
    // On success the outline is freed and shape points to the bitmap glyph; on failure it is still
    // the outline. The release below therefore fits both cases.
    if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
        made = blank({drawn->bitmap.width, drawn->bitmap.rows});
        // FreeType counts the top upwards from the baseline, while the bitmap's rows run
        // downwards, hence the sign.
        made.offset = {drawn->left, -drawn->top};
        auto out = made.rgba.begin();
        for (int y = 0; y < made.size.y; ++y)
            for (int x = 0; x < made.size.x; ++x)
                out = std::fill_n(out, 4, drawn->bitmap.buffer[y * drawn->bitmap.pitch + x]);
    }
    FT_Done_Glyph(shape);
    return made;
}

Bitmap Fonts::emoji(char32_t code, int side) {
    const FT_Face font = face(EmojiFont);
    const unsigned index = FT_Get_Char_Index(font, code);
    if (!index || FT_Select_Size(font, 0) || FT_Load_Glyph(font, index, FT_LOAD_COLOR)) return {};
    const FT_Bitmap& drawn = font->glyph->bitmap;
    if (drawn.pixel_mode != FT_PIXEL_MODE_BGRA) return {};

    // The font's pictures are square but for empty columns at their sides.
    const int own = static_cast<int>(std::min(drawn.width, drawn.rows));
    // Skips half of the surplus columns, at four bytes each. A picture 136 wide and 128 high has 8
    // too many, so the square starts 16 bytes into the row.
    const unsigned char* square = drawn.buffer + (static_cast<int>(drawn.width) - own) / 2 * 4;
    Bitmap made = blank(glm::ivec2(std::max(side, 1)));
    stbir_resize_uint8_generic(square, own, own, drawn.pitch, made.rgba.data(), made.size.x, made.size.y, 0, 4, 3,
                               STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_ZERO, STBIR_FILTER_CATMULLROM,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    // The filter overshoots at edges, and no colour may exceed its alpha.
    for (auto pixel = made.rgba.begin(); pixel != made.rgba.end(); pixel += 4) {
        // FreeType delivers blue first and the bitmap wants red first; green and alpha are already
        // in place.
        std::swap(pixel[0], pixel[2]);
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(pixel[channel], pixel[3]);
    }
    return made;
}

} // namespace engine
