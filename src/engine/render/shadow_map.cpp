#include "engine/render/shadow_map.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// The heights between which shadows are expected to fall.
constexpr float Lowest = -1, Highest = 12;
// The map is made this much wider than needed, and kept until it is the second much too wide.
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

float widthOf(const Bounds& box) {
    return std::max({box.size().x, box.size().y, 1.f});
}

} // namespace

ShadowMap::ShadowMap(int texels)
    : depth(glm::ivec2(texels), gl::Texture::Format::Depth), target(depth, gl::Texture::Format::Depth),
      program(VertexShader, "void main() {}") {}

void ShadowMap::update(const SceneView& view) {
    const bool moved = cover(receiversOf(view));
    const Mat4 toClip = worldToClip();
    std::vector<Caster> current;
    for (const auto& item : view.items)
        if (item.shadow == Shadow::Cast && mayBeSeen(item.mesh->bounds(), toClip * item.toWorld))
            current.push_back({item.mesh, item.toWorld});
    if (!moved && current == casters) return;
    casters = std::move(current);
    draw();
}

// Sizes come in steps and places in whole texels, so that edges do not crawl as the camera pans.
bool ShadowMap::cover(const Bounds& needed) {
    const bool inside =
        glm::min(covered.min, needed.min) == covered.min && glm::max(covered.max, needed.max) == covered.max;
    if (inside && widthOf(covered) <= widthOf(needed) * MostWaste) return false;
    const float width = std::exp2(std::ceil(std::log2(widthOf(needed) * Margin) * 4) / 4);
    const float texel = width / static_cast<float>(depth.size().x);
    covered = Bounds::around(glm::round(needed.center() / texel) * texel, {width, width, needed.size().z + width});
    return true;
}

Mat4 ShadowMap::worldToClip() const {
    const auto& [min, max] = covered;
    return glm::ortho(min.x, max.x, min.y, max.y, -max.z - CasterReach, -min.z) * worldToSun();
}

Mat4 ShadowMap::worldToTexture() const {
    return placement(Vec3(0.5f), 0, 0.5f) * worldToClip();
}

float ShadowMap::texelSize() const {
    return covered.size().x / static_cast<float>(depth.size().x);
}

void ShadowMap::draw() {
    target.bind();
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glClear(GL_DEPTH_BUFFER_BIT);
    program.use();
    for (const auto& [mesh, toWorld] : casters) {
        const Mat4 toClip = worldToClip() * toWorld;
        program.set("toClip", toClip);
        setWindingFor(toWorld);
        mesh->draw(GpuMesh::Layer::Solid, toClip, false);
    }
}

} // namespace engine
