/*
 * Has the canvas paint itself into lists of vertices and runs. Each painting call first chooses
 * its run with use or useWhite and then adds vertices to it, so that choice must come before quad,
 * which counts into the last run. The runs keep the order of painting. Positions leave here in
 * pixels and colours multiplied by their opacity. Runs hold the addresses of textures, which must
 * stay in place until the frame is drawn.
 */
#include "engine/render/ui_batch.h"

#include "engine/render/pictures.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

#include <numbers>

namespace engine {
namespace {

using ui::Rect;

// From this many pixels on, a shape's inside is worth a run of its own in plain colour.
constexpr float LargeArea = 12000;
// The shader empties a shape further inside its edge than its ring is wide. At this width that
// begins some 4095 pixels in, so the shape looks filled.
constexpr float NoRing = 4096;
constexpr int LargestIcon = 256;
// The second gives a quad's top edge v = 1 and its bottom edge v = 0, for pictures drawn by GL,
// whose first row is the bottom one.
constexpr Rect WholeTexture{{0, 0}, {1, 1}}, UpsideDown{{0, 1}, {1, -1}};

Rect inAtlas(const Rect& pixels) {
    return {pixels.origin / float(UiAtlas::Side), pixels.size / float(UiAtlas::Side)};
}

// The four strips of the outer rectangle that lie around the inner one.
std::array<Rect, 4> stripsAround(const Rect& inner, const Rect& outer) {
    const Vec2 from = inner.origin, to = inner.end();
    return {Rect::between(outer.origin, {outer.end().x, from.y}), Rect::between({outer.origin.x, to.y}, outer.end()),
            Rect::between({outer.origin.x, from.y}, {from.x, to.y}),
            Rect::between({to.x, from.y}, {outer.end().x, to.y})};
}

} // namespace

void UiBatch::collect(Pictures& source) {
    pictures = &source;
    pixelsPerUnit = ui::canvas().scaler.pixelsPerUnit();
    std::erase_if(uploads, [](const Upload& upload) { return upload.source.expired(); });
    const auto paint = [this] {
        vertices.clear();
        runs.clear();
        ui::canvas().paint(*this);
    };
    // Letters and icons come in many sizes and tints over a long game. Rather than keep them all, a
    // full atlas starts over with what this frame shows, and grows only for a frame that needs more;
    // so it holds as much as the busiest frame has needed, however long the game.
    paint();
    // The first time round only clears; later ones widen first. Clearing forgets the places that
    // the vertices were made from, so the canvas must be painted again after it. When widening
    // fails, the last painting stands.
    for (bool cleared = false; atlas.isFull(); cleared = true) {
        if (cleared && !atlas.widen()) return;
        atlas.clear();
        paint();
    }
}

bool UiBatch::isAtRest() const {
    return isUpright() && std::abs(transform[0].x - pixelsPerUnit) + std::abs(transform[1].y - pixelsPerUnit) < 1e-4f;
}

// Edges on whole pixels are sharp; what is being scaled or turned moves freely.
Rect UiBatch::snapped(const Rect& rect) const {
    if (!isAtRest()) return rect;
    // With 2 pixels to a unit and a shift of 0.5, a coordinate of 3.2 lands on 6.9, is rounded to
    // 7 and comes back as (7 - 0.5) / 2 = 3.25.
    const auto snap = [this](Vec2 point) {
        return (glm::round(ui::mapPoint(transform, point)) - transform[2]) / scale();
    };
    return Rect::between(snap(rect.origin), snap(rect.end()));
}

void UiBatch::use(const gl::Texture* texture, bool opaque) {
    const glm::ivec4 scissor(glm::round(clip.origin), glm::round(clip.end()));
    if (runs.empty() || runs.back().texture != texture || runs.back().opaque != opaque ||
        runs.back().scissor != scissor)
        runs.push_back({texture, opaque, scissor, vertices.size()});
}

// Staying on the sheet that is in use saves a run.
void UiBatch::useWhite() {
    use(&atlas.sheetLike(runs.empty() ? nullptr : runs.back().texture));
}

UiBatch::Vertex UiBatch::vertex(const Shape& of, Vec2 at) const {
    const Vec2 half = of.rect.size / 2.f;
    const float opacity = of.color.a * alpha;
    const Vec4 color = Vec4(of.color.r, of.color.g, of.color.b, 1) * opacity;
    // These are pixels along the shape's own axes, so a turned shape is measured just like an
    // upright one.
    const Vec4 outline(Vec3(half, std::clamp(of.radius, 0.f, std::min(half.x, half.y))) * scale(),
                       of.ring > 0 ? of.ring * scale() : NoRing);
    return {ui::mapPoint(transform, at),
            UiAtlas::White,
            (at - of.rect.center()) * scale(),
            outline,
            glm::u8vec4(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f),
            0};
}

void UiBatch::quad(const Shape& of, const Rect& area, const Rect& uv, bool greyed) {
    if (area.isEmpty()) return;
    const std::size_t first = vertices.size();
    // The corners go round from the top left. With the first and third repeated, they make the
    // triangles 0, 1, 2 and 3, 0, 2.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        Vertex& made = vertices.emplace_back(vertex(of, area.origin + corner * area.size));
        made.uv = uv.origin + corner * uv.size;
        made.grey = greyed;
    }
    vertices.push_back(vertices[first]);
    vertices.push_back(vertices[first + 2]);
    runs.back().count += 6;
}

void UiBatch::shape(const Shape& asked) {
    if (asked.color.a <= 0 || asked.rect.isEmpty() || scale() <= 0) return;
    Shape of = asked;
    of.rect = snapped(asked.rect);
    const bool opaque = of.color.a * alpha >= 1;
    const float pixel = 1 / scale();
    // Beside an edge on a whole pixel, the nearest centre lies half a pixel inside, where the
    // shader covers fully. Any other edge fades up to half a pixel outwards and needs the extra
    // room.
    Rect area = of.rect.grown(isAtRest() ? 0 : pixel);
    // Only the area is cut. The shape is still measured by its whole rectangle, so the cut gets no
    // rounded corners.
    if (of.part) area = area.clipped(snapped(*of.part));
    if (of.radius <= 0 && of.ring <= 0 && isAtRest()) {
        use(nullptr, opaque);
        return quad(of, area);
    }
    // The corners' arcs stay outside a rectangle that is inset by three tenths of their radius.
    const float radius = std::min({of.radius, of.rect.size.x / 2, of.rect.size.y / 2});
    const Rect inside = snapped(of.rect.grown(-(0.3f * radius + of.ring + 2 * pixel))).clipped(area);
    useWhite();
    if (!isUpright() || inside.size.x * inside.size.y < LargeArea * pixel * pixel) return quad(of, area);
    for (const Rect& strip : stripsAround(inside, area)) quad(of, strip);
    if (of.ring > 0) return;
    use(nullptr, opaque);
    quad(of, inside);
}

void UiBatch::sector(const Shape& of, float share) {
    constexpr float Slice = 1.f / 8;
    const Vec2 center = of.rect.center();
    const auto rim = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        return vertex(of, center + Vec2(std::sin(angle), -std::cos(angle)) * of.rect.size * 0.6f);
    };
    useWhite();
    for (float from = 0; from < share; from += Slice) {
        vertices.insert(vertices.end(), {vertex(of, center), rim(from), rim(std::min(share, from + Slice))});
        runs.back().count += 3;
    }
}

void UiBatch::triangle(const Corner& a, const Corner& b, const Corner& c) {
    use(nullptr);
    // The shape is left empty, as a run without a texture is drawn by the program that does not
    // read it.
    for (const Corner& corner : {a, b, c}) vertices.push_back(vertex({.color = corner.color}, corner.at));
    runs.back().count += 3;
}

// A letter is rasterised for its size at rest, so a punch or a pop-in makes no new ones.
void UiBatch::glyph(const Glyph& glyph, Vec2 pen, float size, Color color, float outline) {
    int phase = 0;
    if (isAtRest()) {
        // A pen at 10.7 across gives the whole pixel 10 and phase 2, as 0.7 * 3 is 2.1. It then
        // moves back to 10, for the phase accounts for the rest.
        const Vec2 exact = ui::mapPoint(transform, pen), whole(std::floor(exact.x), std::round(exact.y));
        phase = static_cast<int>((exact.x - whole.x) * UiAtlas::Phases);
        pen += (whole - exact) / pixelsPerUnit;
    }
    const UiAtlas::Place& place = atlas.letter(glyph, size * pixelsPerUnit, phase, outline * pixelsPerUnit);
    if (place.size.x == 0) return;
    const Rect area = Rect{pen + place.offset / pixelsPerUnit, place.size / pixelsPerUnit}.grown(0.5f / pixelsPerUnit);
    use(place.sheet);
    // The shape reaches beyond the letter by its size on each side, so the shader's edges cut
    // nothing off it.
    quad({area.grown(size), 0, color}, area, inAtlas(Rect{place.origin, place.size}.grown(0.5f)));
}

void UiBatch::picture(const gl::Texture& texture, const Picture& shown, const Rect& uv) {
    use(&texture);
    quad({shown.rect, shown.radius, shown.color}, shown.rect, uv, shown.greyed);
}

void UiBatch::emoji(char32_t code, const Picture& asked, Color tint) {
    const float side = std::round(asked.rect.size.x * pixelsPerUnit);
    const int keptSide = std::min(static_cast<int>(side), LargestIcon);
    // An icon that is not kept yet is left out of this painting when there is no time to make it.
    if (!atlas.hasIcon(code, keptSide, tint) && !pictures->hasTime()) return;
    const UiAtlas::Place& place = atlas.icon(code, keptSide, tint);
    if (place.size.x == 0) return;
    Picture shown = asked;
    shown.rect = {snapped(asked.rect).origin, Vec2(side / pixelsPerUnit)};
    picture(*place.sheet, shown, inAtlas({place.origin, place.size}));
}

void UiBatch::portrait(const std::string& model, const Picture& shown) {
    if (const gl::Texture* drawn = pictures->portrait(model)) picture(*drawn, shown, UpsideDown);
}

void UiBatch::stage(Stage& stage, const Picture& shown) {
    // Measured at rest, so a stage that is being scaled keeps asking for a picture of the same
    // size.
    const glm::ivec2 size = glm::max(glm::round(shown.rect.size * pixelsPerUnit), Vec2(1));
    picture(pictures->picture(stage, size), shown, UpsideDown);
}

void UiBatch::pixels(const std::shared_ptr<ui::Pixels>& pixels, const Picture& shown) {
    auto upload = std::ranges::find_if(uploads, [&](const Upload& kept) { return kept.source.lock() == pixels; });
    // Runs already hold addresses of other uploads' textures, and a list leaves those in place
    // when it grows.
    if (upload == uploads.end())
        upload = uploads.insert(upload, {pixels, 0, gl::Texture(pixels->size, gl::Texture::Format::Rgba)});
    if (upload->texture.size() != pixels->size) upload->texture = gl::Texture(pixels->size, gl::Texture::Format::Rgba);
    if (std::exchange(upload->revision, pixels->revision) != pixels->revision)
        upload->texture.write({0, 0}, pixels->size, pixels->rgba.data());
    picture(upload->texture, shown, WholeTexture);
}

} // namespace engine
