/*
 * Packs letters and emoji into texture sheets, drawing each once and finding it by its key
 * afterwards. A request that misses goes to store, which puts the picture on a shelf of its
 * height; a shelf without room moves to fresh rows of the newest sheet, or of the next. An empty
 * Place is kept like any other, so a picture that found no room is not tried again before clear.
 */
#include "engine/render/ui_atlas.h"

#include "engine/assets/fonts.h"
#include "engine/base/log.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int ShelfStep = 8;
constexpr int WhitePatch = 4;
constexpr std::size_t MostSheets = 5;

int quarters(float pixels) {
    return static_cast<int>(std::lround(pixels * 4));
}

// Keeps the picture's light and shade: its middle tones take the tint, and highlights stay pale.
void recolor(Bitmap& bitmap, Color tint) {
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.rgba[i];
        if (pixel[3] == 0) continue;
        // The channels are already multiplied by alpha, so dividing by it gives the light itself;
        // clear pixels must be skipped before this.
        const float light =
            std::min(1.f, glm::dot(Vec3(pixel[0], pixel[1], pixel[2]), Vec3(0.3f, 0.59f, 0.11f)) / pixel[3]);
        constexpr float Middle = 0.62f;
        const Vec3 base(tint.r, tint.g, tint.b);
        // Both sides meet at the plain tint where light is 0.62; black becomes a quarter of the
        // tint, and white goes three quarters of the way from it to white.
        const Vec3 shaded = light < Middle ? base * (0.25f + 0.75f * light / Middle)
                                           : glm::mix(base, Vec3(1), 0.75f * (light - Middle) / (1 - Middle));
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(shaded[channel] * pixel[3]);
    }
}

} // namespace

UiAtlas::UiAtlas() {
    beginSheet();
}

void UiAtlas::clear() {
    letters.clear();
    icons.clear();
    shelves.clear();
    usedSheets = 0;
    full = false;
    beginSheet();
}

const gl::Texture& UiAtlas::sheetLike(const gl::Texture* texture) const {
    for (const gl::Texture& sheet : sheets)
        if (&sheet == texture) return sheet;
    return sheets.front();
}

void UiAtlas::beginSheet() {
    usedHeight = WhitePatch;
    // After clear, sheets made before are used again, and their white corner still stands, as
    // shelves start at row 4.
    if (++usedSheets <= sheets.size()) return;
    const std::vector<std::uint8_t> white(WhitePatch * WhitePatch * 4, 255);
    sheets.emplace_back(glm::ivec2(Side), gl::Texture::Format::Rgba)
        .write({0, 0}, glm::ivec2(WhitePatch), white.data());
}

bool UiAtlas::widen() {
    if (allowedSheets == MostSheets) return false;
    ++allowedSheets;
    return true;
}

bool UiAtlas::openShelf(Shelf& shelf, int height) {
    if (usedHeight + height > Side) {
        // Once set, this holds until clear, even if widen allows another sheet meanwhile.
        full = full || usedSheets == allowedSheets;
        if (full) return false;
        beginSheet();
    }
    shelf = {&sheets[usedSheets - 1], {0, std::exchange(usedHeight, usedHeight + height)}};
    return true;
}

// Each picture gets a clear rim, so that filtering never reads its neighbours.
UiAtlas::Place UiAtlas::store(const Bitmap& bitmap) {
    const glm::ivec2 size = bitmap.size + 2;
    // A picture 20 high takes 22 with its rim and a shelf of 24, so nearly equal heights share
    // one.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    // What would not fit even a fresh sheet is refused here, as openShelf does not measure again
    // after beginning one.
    if (bitmap.rgba.empty() || size.x > Side || height > Side - WhitePatch) return {};
    Shelf& shelf = shelves[height];
    if (shelf.next.x + size.x > Side && !openShelf(shelf, height)) return {};
    std::vector<std::uint8_t> rimmed(static_cast<std::size_t>(size.x * size.y * 4));
    for (int y = 0; y < bitmap.size.y; ++y)
        std::copy_n(bitmap.rgba.begin() + y * bitmap.size.x * 4, bitmap.size.x * 4,
                    rimmed.begin() + ((y + 1) * size.x + 1) * 4);
    shelf.sheet->write(shelf.next, size, rimmed.data());
    const Place place{shelf.next + 1, bitmap.size, bitmap.offset, shelf.sheet};
    shelf.next.x += size.x;
    return place;
}

const UiAtlas::Place& UiAtlas::letter(const Glyph& glyph, float pixelsPerEm, int phase, float outline) {
    // Sizes that round to the same quarter, such as 12.2 and 12.3, share whichever was drawn
    // first.
    const auto [entry, isNew] =
        letters.try_emplace({glyph.fontID, glyph.index, quarters(pixelsPerEm), phase, quarters(outline)});
    if (isNew) entry->second = store(fonts().rasterise(glyph, pixelsPerEm, float(phase) / Phases, outline));
    return entry->second;
}

const UiAtlas::Place& UiAtlas::icon(char32_t code, int side, Color tint) {
    const auto [entry, isNew] = icons.try_emplace({code, side, tint.r, tint.g, tint.b});
    if (isNew) {
        Bitmap bitmap = fonts().emoji(code, side);
        if (bitmap.rgba.empty()) log::warning("The emoji font has no icon U+{0:X}", static_cast<std::uint32_t>(code));
        if (tint != Color{}) recolor(bitmap, tint);
        entry->second = store(bitmap);
    }
    return entry->second;
}

} // namespace engine
