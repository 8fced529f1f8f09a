/*
 * Turns blob shadows and particles into flat quads, gathered anew at each paint in one vertex list
 * and drawn with a single blended call. Each quad carries its corner position and edge settings to
 * the fragment shader, which cuts the rounded, softened outline from them. The OpenGL resources
 * are made at the first paint that has something to draw, so an empty view costs none.
 */
#include "engine/render/patch_painter.h"

#include "engine/world3d/particle_system.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr float BlobHeight = 0.07f, BlobSpread = 0.22f;
// Two triangles each.
constexpr std::size_t CornersPerPatch = 6;
constexpr Color BlobColor = Color::hex(0x0a1433, 0.34f);
// How round, and how sharp.
constexpr Vec2 BlobEdge{0.35f, 5}, PuffEdge{1, 9}, ConfettiEdge{0.1f, 30}, SparkEdge{1, 3};

constexpr auto VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 shape;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 corner;
flat out vec2 edge;
flat out vec4 paint;
void main() {
    corner = shape.xy;
    edge = shape.zw;
    paint = vec4(color.rgb * color.a, color.a);
    gl_Position = viewProjection * vec4(position, 1.);
})";

// The distance is taken to an inner box smaller by the roundness, so 1 gives a disc and less gives
// a rounded square. For a puff, `inside` is 1 at the centre and 0 at the rim, and times 9 it fades
// only over the outer ninth.
const std::string FragmentShader = std::string(StillPicture::HidingShader) + R"(
in vec2 corner;
flat in vec2 edge;
flat in vec4 paint;
out vec4 pixel;
void main() {
    hideBehindStill();
    float inside = edge.x - length(max(abs(corner) - (1. - edge.x), 0.));
    pixel = paint * clamp(inside * edge.y, 0., 1.);
})";

} // namespace

void PatchPainter::paint(const SceneView& view, const StillPicture::Hiding* hiding) {
    vertices.clear();
    for (const auto& item : view.items)
        if (item.shadow == Shadow::Blob) addBlob(item);
    for (const ParticleSystem* effect : view.effects) addParticles(*effect, view);
    if (vertices.empty()) return;

    constexpr auto Float = gl::Buffer::Type::Float;
    if (!resources)
        resources = {{VertexShader, FragmentShader},
                     {sizeof(Vertex),
                      {{3, Float, offsetof(Vertex, position)},
                       {4, Float, offsetof(Vertex, shape)},
                       {4, Float, offsetof(Vertex, color)}}}};
    gl::Program& program =
        hiding ? StillPicture::hiding(resources->hiding, VertexShader, FragmentShader, *hiding) : resources->program;
    program.use();
    program.set("viewProjection", view.viewProjection);
    // Every six vertices are one patch, so each reports its own bounds rather than one box around
    // them all.
    if (hiding && hiding->drawn)
        for (std::size_t first = 0; first < vertices.size(); first += CornersPerPatch) {
            Bounds patch;
            for (std::size_t i = first; i < first + CornersPerPatch; ++i) patch.include(vertices[i].position);
            hiding->drawn->include(patch, view.viewProjection);
        }
    resources->buffer.setVertices(vertices);
    // Confetti turns its back to the camera as it tumbles, which reverses its winding.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The vertex shader has already multiplied the colour by its alpha, so the source is added
    // unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    resources->buffer.draw(0, vertices.size());
    // The mask also governs clearing, so a later depth clear would do nothing without this.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// The footprint, stretched away from the sun as a real shadow would be.
void PatchPainter::addBlob(const SceneView::Item& item) {
    const Bounds& box = item.mesh->bounds();
    if (box.isEmpty()) return;
    const Vec3 across(item.toWorld[0]), along(item.toWorld[2]);
    const float height = box.max.y * glm::length(Vec3(item.toWorld[1]));
    // For a height of 1 this is about (0.25, 0, -0.26), two fifths of the way to where the top's
    // shadow would fall.
    const Vec3 drift = Vec3(-ToSun.x, 0, -ToSun.z) / ToSun.y * height * 0.4f;
    // The centre moves by the whole drift and each half grows by 0.8 of it, so the near edge moves
    // by 0.2 and the far one by 1.8.
    const auto half = [&](Vec3 axis, float size) {
        return axis * (size / 2 + BlobSpread / 2) +
               glm::normalize(axis) * std::abs(glm::dot(glm::normalize(axis), drift)) * 0.8f;
    };
    const Vec3 foot = transformPoint(item.toWorld, {box.center().x, 0, box.center().z});
    addPatch(foot + drift + Up * BlobHeight, half(across, box.size().x), half(along, box.size().z), BlobEdge,
             BlobColor);
}

void PatchPainter::addParticles(const ParticleSystem& effect, const SceneView& view) {
    const ParticleProfile& profile = effect.profile;
    const Mat4 toWorld = effect.node().worldMatrix();
    // A generous bound: gravity counts as its strength times the lifetime squared, twice what a
    // steady fall covers.
    const Vec3 flight =
        (glm::abs(profile.velocity) + profile.spread + std::abs(profile.gravity) * profile.lifetime * Up) *
        profile.lifetime;
    const Vec3 reach = profile.area + 2.f * (flight + std::max(profile.startSize, profile.endSize));
    if (!mayBeSeen(Bounds::around(Vec3(0), reach), view.viewProjection * toWorld)) return;

    for (const auto& [position, size, angle, color] : effect.particles()) {
        const Vec3 center = transformPoint(toWorld, position);
        const float radius = size * glm::length(Vec3(toWorld[0])) / 2;
        // Both lie in the camera's plane at right angles, so the patch faces the viewer at every
        // angle.
        const Vec3 a = (view.right * std::cos(angle) + view.up * std::sin(angle)) * radius,
                   b = glm::cross(a, view.forward);
        switch (profile.shape) {
        case ParticleShape::Puff: addPatch(center, a, b, PuffEdge, color); break;
        // The height goes from 0.6 at angle 0 through nothing at 45 degrees to -0.6 at 90.
        case ParticleShape::Confetti: addPatch(center, a, b * (0.6f * std::cos(angle * 2)), ConfettiEdge, color); break;
        case ParticleShape::Spark:
            addPatch(center, view.right * radius, view.up * (radius / 4), SparkEdge, color);
            addPatch(center, view.right * (radius / 4), view.up * radius, SparkEdge, color);
            break;
        }
    }
}

// The halves reach from the centre to the edges.
void PatchPainter::addPatch(Vec3 center, Vec3 halfWidth, Vec3 halfHeight, Vec2 edge, Color color) {
    constexpr Vec2 Corners[CornersPerPatch] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (Vec2 corner : Corners)
        vertices.push_back({center + halfWidth * corner.x + halfHeight * corner.y,
                            Vec4(corner, edge),
                            {color.r, color.g, color.b, color.a}});
}

} // namespace engine
