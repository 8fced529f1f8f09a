#include "engine/render/shadow_map.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

// The heights between which shadows are expected to fall.
constexpr float Lowest = -1, Highest = 12;
// The map is kept at least this much wider than needed, and until it is the second much too wide.
constexpr float Margin = 1.25f, MostWaste = 1.9f;
// How far towards the sun a caster may stand from what it shades.
constexpr float CasterReach = 40;

constexpr auto VertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
void main() { gl_Position = toClip * vec4(position, 1.); })";

const Mat4& worldToSun() {
    static const Mat4 matrix = glm::lookAt(Vec3(0), -ToSun, Up);
    return matrix;
}

// Where the shadows of this view can fall, in the sun's space.
Bounds receiversOf(const SceneView& view) {
    Bounds meshes;
    for (const auto& item : view.items) meshes.include(item.mesh->bounds().transformed(worldToSun() * item.toWorld));
    if (!view.orthographic || view.forward.y > -0.2f) return meshes;

    const Mat4 toWorld = glm::inverse(view.viewProjection);
    Bounds seen;
    for (Vec3 corner : Bounds{{-1, -1, Lowest}, {1, 1, Highest}}.corners()) {
        const Ray ray{transformPoint(toWorld, {corner.x, corner.y, 0}), view.forward};
        seen.include(transformPoint(worldToSun(), ray.at((corner.z - ray.origin.y) / ray.direction.y)));
    }
    return meshes.isEmpty() || glm::length(seen.size()) < glm::length(meshes.size()) ? seen : meshes;
}

// Rounded down, for the negative too.
int wholeTimes(int value, int step) {
    return value >= 0 ? value / step : -((step - 1 - value) / step);
}

} // namespace

ShadowMap::ShadowMap(glm::ivec2 texels)
    : depth(texels, gl::Texture::Format::Depth), target(depth, gl::Texture::Format::Depth),
      program(VertexShader, "void main() {}") {
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, depth.name());
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

void ShadowMap::update(const SceneView& view) {
    // Beyond that many parts, drawing the whole map is cheaper.
    constexpr std::size_t MostStaleParts = 24, MostLaterParts = 4 * MostStaleParts;
    const glm::ivec2 before = origin;
    const Mat4 toClipBefore = worldToClip();
    const Bounds needed = receiversOf(view);
    const Change change = cover(needed);
    const Mat4 toClip = worldToClip();
    std::vector<Caster> current;
    for (const auto& item : view.items)
        if (item.shadow == Shadow::Cast && mayBeSeen(item.mesh->bounds(), toClip * item.toWorld))
            current.push_back({item.mesh, item.toWorld});
    if (change == Change::None && current == casters && later.empty()) return;
    if (change == Change::Whole) ++placed;

    const glm::ivec2 texels = depth.size();
    std::vector<Texels> stale;
    if (change == Change::Shifted) {
        const glm::ivec2 end = origin + texels;
        if (origin.x > before.x) stale.push_back({{before.x + texels.x, origin.y}, end});
        if (origin.x < before.x) stale.push_back({origin, {before.x, end.y}});
        if (origin.y > before.y) stale.push_back({{origin.x, before.y + texels.y}, end});
        if (origin.y < before.y) stale.push_back({origin, {end.x, before.y}});
    }
    // A caster that comes into cover with the strips, or leaves with them, has no shadow elsewhere.
    const auto compare = [&](const std::vector<Caster>& these, const std::vector<Caster>& others, const Mat4& seenBy) {
        for (const Caster& caster : these) {
            if (std::ranges::find(others, caster) != others.end()) continue;
            if (mayBeSeen(caster.mesh->bounds(), seenBy * caster.toWorld)) stale.push_back(footprintOf(caster));
        }
    };
    compare(current, casters, toClipBefore);
    compare(casters, current, toClip);
    casters = std::move(current);
    if (change == Change::Whole || stale.size() > MostStaleParts || later.size() > MostLaterParts ||
        sendsMoreThanWhole(stale)) {
        later.clear();
        ++drawn;
        const Texels whole{origin, origin + texels};
        return draw({&whole, 1});
    }
    later.insert(later.end(), stale.begin(), stale.end());
    if (const std::vector<Texels> due = takeDue(texelsUnder(needed)); !due.empty()) draw(due);
}

// Of what is stale, the texels that the view looks up are drawn at once, and so is a sixteenth of the
// map of the rest. A pan brings a strip into cover well before the view reaches it, so its cost is
// spread over the frames in between rather than paid in one.
std::vector<ShadowMap::Texels> ShadowMap::takeDue(const Texels& seen) {
    const glm::ivec2 texels = depth.size();
    std::vector<Texels> due, rest;
    for (const Texels& part : later) {
        const Texels shown{glm::max(part.min, seen.min), glm::min(part.max, seen.max)};
        if (glm::any(glm::greaterThanEqual(shown.min, shown.max))) {
            rest.push_back(part);
            continue;
        }
        due.push_back(shown);
        if (part.min.x < shown.min.x) rest.push_back({part.min, {shown.min.x, part.max.y}});
        if (shown.max.x < part.max.x) rest.push_back({{shown.max.x, part.min.y}, part.max});
        if (part.min.y < shown.min.y) rest.push_back({{shown.min.x, part.min.y}, {shown.max.x, shown.min.y}});
        if (shown.max.y < part.max.y) rest.push_back({{shown.min.x, shown.max.y}, {shown.max.x, part.max.y}});
    }
    if (!due.empty()) ++drawn;
    later.clear();
    // What has left cover is drawn with its strip if it comes back.
    std::int64_t budget = std::int64_t{texels.x} * texels.y / 16;
    for (Texels part : rest) {
        part = {glm::max(part.min, origin), glm::min(part.max, origin + texels)};
        if (glm::any(glm::greaterThanEqual(part.min, part.max))) continue;
        const glm::ivec2 size = part.max - part.min;
        if (budget > 0 && std::int64_t{size.x} * size.y <= budget) {
            due.push_back(part);
            budget -= std::int64_t{size.x} * size.y;
            continue;
        }
        if (budget > 0) {
            const int rows = std::max(1, static_cast<int>(budget / size.x));
            due.push_back({part.min, {part.max.x, part.min.y + rows}});
            part.min.y += rows;
            budget = 0;
        }
        later.push_back(part);
    }
    return due;
}

// A part is drawn with each caster over it, and the whole map with each caster once; so the parts of a
// new map's first frames, each under many of its casters, can cost more than all of it.
bool ShadowMap::sendsMoreThanWhole(std::span<const Texels> parts) const {
    if (parts.empty()) return false;
    std::size_t sends = 0;
    for (const Caster& caster : casters) {
        const Texels footprint = footprintOf(caster);
        sends += std::ranges::count_if(parts, [&](const Texels& part) { return part.overlaps(footprint); });
    }
    return sends > casters.size();
}

// With enough texels around it for the offsets and the filtering of a lookup.
ShadowMap::Texels ShadowMap::texelsUnder(const Bounds& needed) const {
    constexpr int Spare = 4;
    const float texel = texelSize();
    return {glm::ivec2(glm::floor(Vec2(needed.min) / texel)) - Spare,
            glm::ivec2(glm::ceil(Vec2(needed.max) / texel)) + Spare};
}

// Sizes come in steps and places in whole texels, so that edges do not crawl as the camera pans. A
// zoom that leaves too little margin takes the map to its new size at once, or the next pan would
// draw it all anew instead of strips.
ShadowMap::Change ShadowMap::cover(const Bounds& needed) {
    const bool inside =
        glm::min(covered.min, needed.min) == covered.min && glm::max(covered.max, needed.max) == covered.max;
    const float width = std::exp2(std::ceil(std::log2(widthFor(needed) * Margin) * 4) / 4);
    if (inside && width <= spanned && widthFor(covered) <= widthFor(needed) * MostWaste) return Change::None;
    const glm::ivec2 texels = depth.size();
    const float texel = width / static_cast<float>(texels.x);
    const glm::ivec2 start = glm::ivec2(glm::round(Vec2(needed.center()) / texel)) - texels / 2;
    // What is kept must have been drawn at the same scale and depths, and most of it must be kept.
    const bool keeps = width == spanned && needed.min.z >= covered.min.z && needed.max.z <= covered.max.z &&
                       glm::all(glm::lessThanEqual(glm::abs(start - origin), glm::ivec2(texels / 2)));
    origin = start;
    spanned = width;
    const Vec2 corner = Vec2(origin) * texel;
    if (!keeps) {
        const float depths = needed.size().z + width;
        covered.min.z = needed.center().z - depths / 2;
        covered.max.z = needed.center().z + depths / 2;
    }
    covered.min = {corner, covered.min.z};
    covered.max = {corner + Vec2(texels) * texel, covered.max.z};
    return keeps ? Change::Shifted : Change::Whole;
}

Mat4 ShadowMap::worldToClip() const {
    const auto& [min, max] = covered;
    return glm::ortho(min.x, max.x, min.y, max.y, -max.z - CasterReach, -min.z) * worldToSun();
}

// The corner of the map lies where its place on the grid wraps to.
Mat4 ShadowMap::worldToTexture() const {
    const glm::ivec2 texels = depth.size();
    const Vec2 wrapped = Vec2(origin - texels * turnsTo(origin));
    return glm::translate(Mat4(1), Vec3(wrapped / Vec2(texels), 0)) * placement(Vec3(0.5f), 0, 0.5f) * worldToClip();
}

// The width of the map that covers the box, the map's sides being as long as its texels are many.
float ShadowMap::widthFor(const Bounds& box) const {
    const Vec2 texels(depth.size());
    return std::max({box.size().x, box.size().y * texels.x / texels.y, 1.f});
}

// How many times the map fits on the grid before that texel, in each direction.
glm::ivec2 ShadowMap::turnsTo(glm::ivec2 texel) const {
    const glm::ivec2 texels = depth.size();
    return {wholeTimes(texel.x, texels.x), wholeTimes(texel.y, texels.y)};
}

float ShadowMap::texelSize() const {
    return covered.size().x / static_cast<float>(depth.size().x);
}

// With a texel to spare on each side for the rounding of the rasteriser.
ShadowMap::Texels ShadowMap::footprintOf(const Caster& caster) const {
    const Mat4 toClip = worldToClip() * caster.toWorld;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (Vec3 corner : caster.mesh->bounds().corners()) {
        const Vec2 at = Vec2(transformPoint(toClip, corner)) * 0.5f + 0.5f;
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    const Vec2 texels(depth.size());
    return {origin + glm::ivec2(glm::floor(low * texels)) - 1, origin + glm::ivec2(glm::ceil(high * texels)) + 1};
}

// Each stale part is cut where the map wraps, and each piece is cleared and drawn with the view moved
// so that its texels land where they wrap to.
void ShadowMap::draw(std::span<const Texels> stale) {
    const glm::ivec2 texels = depth.size();
    std::vector<Texels> footprints;
    for (const Caster& caster : casters) footprints.push_back(footprintOf(caster));
    target.bind();
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    program.use();
    const auto drawPiece = [&](glm::ivec2 min, glm::ivec2 max) {
        const glm::ivec2 turns = turnsTo(min);
        const glm::ivec2 view = origin - texels * turns, at = min - texels * turns;
        glViewport(view.x, view.y, texels.x, texels.y);
        glScissor(at.x, at.y, max.x - min.x, max.y - min.y);
        glClear(GL_DEPTH_BUFFER_BIT);
        // Parts of a caster outside the piece need not even be sent.
        const Vec2 low = Vec2(min - origin) / Vec2(texels) * 2.f - 1.f,
                   high = Vec2(max - origin) / Vec2(texels) * 2.f - 1.f;
        Mat4 toPiece(1);
        toPiece[0].x = 2 / (high.x - low.x);
        toPiece[1].y = 2 / (high.y - low.y);
        toPiece[3] = Vec4(-(high + low) / (high - low), 0, 1);
        for (std::size_t i = 0; i < casters.size(); ++i) {
            if (!footprints[i].overlaps({min, max})) continue;
            const Mat4 toClip = worldToClip() * casters[i].toWorld;
            program.set("toClip", toClip);
            setWindingFor(casters[i].toWorld);
            for (const auto layer : {GpuMesh::Layer::Solid, GpuMesh::Layer::Stirring})
                casters[i].mesh->draw(layer, toPiece * toClip, false);
        }
    };
    for (const Texels& part : stale) {
        const glm::ivec2 min = glm::max(part.min, origin), max = glm::min(part.max, origin + texels);
        if (glm::any(glm::greaterThanEqual(min, max))) continue;
        // The first multiple of the size past the start, in each direction.
        const glm::ivec2 wrap = texels * (turnsTo(min) + 1);
        for (const int x : {0, 1})
            for (const int y : {0, 1}) {
                const glm::ivec2 low(x ? wrap.x : min.x, y ? wrap.y : min.y);
                const glm::ivec2 high(x ? max.x : std::min(max.x, wrap.x), y ? max.y : std::min(max.y, wrap.y));
                if (glm::all(glm::lessThan(low, high))) drawPiece(low, high);
            }
    }
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, texels.x, texels.y);
}

} // namespace engine
