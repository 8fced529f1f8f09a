#include "engine/render/mesh_painter.h"

#include "engine/render/shadow_map.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

// Out of the way of the units that the UI uses.
constexpr int ShadowUnit = 7;
// OpenGL in software sorts triangles on this thread and fills them on the others, but only starts
// filling when it is flushed. Real hardware would be slowed down by that.
constexpr std::size_t TrianglesPerSoftwareFlush = 5000;

// A face is one colour in the sun and one in the shade, so light is worked out at the corners and a
// pixel only chooses between the two. Level ground in the sun has exactly its palette colour.
const std::string Lighting = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndSway;
layout(location = 2) in vec4 colorAndGlow;
uniform mat4 toWorld, normalToWorld, viewProjection, toShadowMap;
uniform vec3 toSun;
uniform float seconds, shadowTexel;
flat out vec3 inShade, fromSun;
out vec3 onShadowMap;

void light(vec3 world) {
    vec3 normal = normalize(mat3(normalToWorld) * normalAndSway.xyz);
    vec3 ambient = vec3(.72, .73, .79) + normal.y * vec3(-.02, .01, .03) + normal.z * .06 + normal.x * .04;
    vec3 sun = vec3(.30, .26, .18) * min(max(dot(normal, toSun), 0.) / toSun.y, 1.1);
    float glow = colorAndGlow.a;
    inShade = colorAndGlow.rgb * mix(ambient, vec3(1.04 + .08 * sin(seconds * 3. + toWorld[3].x)), glow);
    fromSun = colorAndGlow.rgb * sun * (1. - glow);
    // Looked up a little off the face, which would otherwise shade itself in stripes.
    onShadowMap = (toShadowMap * vec4(world + (normal * 1.3 + toSun * .5) * shadowTexel + toSun * .015, 1.)).xyz;
})";

// What sways gives to the wind, the more the higher it stands.
const std::string Swaying = R"(
uniform float _windStrength, _yModifier;
vec3 swayed(vec3 world) {
    float give = normalAndSway.w * clamp(.6 + .25 * (position.y + _yModifier), 0., 1.2);
    world.xz += vec2(.3, -.2) * (give * _windStrength * sin(seconds * 1.6 + world.x * .35 + world.z * .23));
    return world;
})";

const std::string SolidVertex = Lighting + Swaying + R"(
void main() {
    vec3 world = (toWorld * vec4(position, 1.)).xyz;
    light(world);
    gl_Position = viewProjection * vec4(swayed(world), 1.);
})";

const std::string Shading = std::string(StillPicture::HidingShader) + R"(
uniform sampler2DShadow shadowMap;
flat in vec3 inShade, fromSun;
in vec3 onShadowMap;
out vec4 pixel;
vec3 shaded() { return inShade + fromSun * texture(shadowMap, onShadowMap); }
)";

const std::string SolidFragment = Shading + "void main() { hideBehindStill(); pixel = vec4(shaded(), 1.); }";

// The streaks of light are laid in depths that the water left before.
const std::string WaterVertex = Lighting + R"(
invariant gl_Position;
uniform vec3 _windStrength, _windFrequency, _sync;
out vec2 onWater;
void main() {
    vec3 world = (toWorld * vec4(position, 1.)).xyz;
    light(world);
    vec3 swell = _windStrength * sin(_windFrequency * seconds + _sync);
    onWater = (world.xz + swell.xz * 4.) * vec2(.3, .55) + vec2(seconds * .05, 0.);
    gl_Position = viewProjection * vec4(world + swell.y * vec3(0., 1., 0.), 1.);
})";

// The water is cut into cells, each with a short streak of light that grows and fades. Marked in a
// picture, it has no streaks and no alpha; the streaks alone are laid over the mark, as light, and
// only as much as it covers of the pixel, for that is all they change.
const std::string WaterFragment = Shading + R"(
uniform float seconds, _windNoise, marking;
in vec2 onWater;
float streak() {
    float row = floor(onWater.y);
    float along = onWater.x + row * .37;
    float chance = fract(fract(floor(along) * .618 + row * .414) * (17. + fract(row * .271) * 9.));
    float life = abs(fract(seconds * .17 + chance * 7.) * 2. - 1.);
    vec2 off = abs(vec2(fract(along), onWater.y - row) - vec2(.5, .5 + (chance - .5) * _windNoise * 2.));
    return clamp((life * .4 - .12 - off.x) * 25., 0., 1.) * clamp((.05 - off.y) * 45., 0., 1.) * .55;
}
const vec3 Streak = vec3(.93, .98, 1.);
void main() {
#ifdef STREAKS
    float light = streak();
#ifndef ALL_DEPTHS
    if (light == 0.) discard;
#endif
    light *= stillWaterShare();
    pixel = vec4(Streak * light, light);
#else
    hideBehindStill();
    pixel = vec4(mix(shaded(), Streak, streak() * (1. - marking)), 1. - marking);
#endif
})";

const std::string StreaksFragment = "#define STREAKS\n" + WaterFragment,
                  StreakDepthsFragment = "#define STREAKS\n#define ALL_DEPTHS\n" + WaterFragment;

// How far the shaders above move a point of the layer in the world, at most. A face that sways lies
// among the leaves, or on the ground if it is flat and low.
Vec3 reachOf(GpuMesh::Layer layer, const Material& material) {
    constexpr float MostGive = 1.2f;
    if (layer == GpuMesh::Layer::Water) return Vec3(0, std::abs(material.waves.windStrength.y), 0);
    return Vec3(.3f, 0, .2f) * (MostGive * std::abs(material.sway.windStrength));
}

void setMaterial(gl::Program& program, GpuMesh::Layer layer, const Material& material) {
    if (layer != GpuMesh::Layer::Water) {
        program.set("_windStrength", material.sway.windStrength);
        program.set("_yModifier", material.sway.yModifier);
        return;
    }
    program.set("_windStrength", material.waves.windStrength);
    program.set("_windFrequency", material.waves.windFrequency);
    program.set("_sync", material.waves.sync);
    program.set("_windNoise", material.waves.windNoise);
}

void setView(gl::Program& program, const SceneView& view, const ShadowMap& shadows) {
    program.use();
    program.set("viewProjection", view.viewProjection);
    program.set("toSun", ToSun);
    program.set("seconds", view.seconds);
    program.set("shadowMap", ShadowUnit);
    program.set("toShadowMap", shadows.worldToTexture());
    program.set("shadowTexel", shadows.texelSize());
}

// Small things first: they stand on the big ones and hide part of them.
std::vector<const SceneView::Item*> itemsInSight(const SceneView& view) {
    std::vector<const SceneView::Item*> seen;
    for (const auto& item : view.items)
        if (mayBeSeen(item.mesh->bounds(), view.viewProjection * item.toWorld)) seen.push_back(&item);
    std::ranges::stable_sort(seen, {}, [](const auto* item) { return item->mesh->bounds().size().x; });
    return seen;
}

} // namespace

void setWindingFor(const Mat4& toWorld) {
    glFrontFace(glm::determinant(glm::mat3(toWorld)) < 0 ? GL_CW : GL_CCW);
}

MeshPainter::MeshPainter() : solid(SolidVertex, SolidFragment) {}

gl::Program& MeshPainter::programFor(GpuMesh::Layer layer, Water part, const StillPicture::Hiding* hiding) {
    if (layer != GpuMesh::Layer::Water)
        return hiding ? StillPicture::hiding(hidingSolid, SolidVertex, SolidFragment, *hiding) : solid;
    if (part == Water::StreaksWithDepths)
        return streaksWithDepths ? *streaksWithDepths : streaksWithDepths.emplace(WaterVertex, StreakDepthsFragment);
    if (part == Water::Streaks) {
        if (hiding) return StillPicture::hiding(hidingStreaks, WaterVertex, StreaksFragment, *hiding);
        return streaks ? *streaks : streaks.emplace(WaterVertex, StreaksFragment);
    }
    if (hiding) return StillPicture::hiding(hidingWater, WaterVertex, WaterFragment, *hiding);
    return water ? *water : water.emplace(WaterVertex, WaterFragment);
}

void MeshPainter::paint(const SceneView& view, const ShadowMap& shadows, Layers layers, Water part,
                        const StillPicture::Hiding* hiding) {
    shadows.texture().bind(ShadowUnit);
    const auto items = itemsInSight(view);
    std::size_t unflushed = 0;
    // Made once, for it would take memory from the heap for each item of each frame.
    const SceneView::Item* marked = nullptr;
    Vec3 reach(0);
    std::function<void(const Bounds&)> mark;
    if (hiding && hiding->drawn)
        mark = [&](const Bounds& sent) {
            const Bounds inWorld = sent.transformed(marked->toWorld);
            hiding->drawn->include({inWorld.min - reach, inWorld.max + reach}, view.viewProjection);
        };
    for (const auto layer : layers) {
        gl::Program* program = nullptr;
        for (const SceneView::Item* item : items) {
            if (!item->mesh->has(layer)) continue;
            if (!program) {
                setView(*(program = &programFor(layer, part, hiding)), view, shadows);
                if (layer == GpuMesh::Layer::Water) program->set("marking", part == Water::Mark ? 1.f : 0.f);
            }
            const glm::mat3 toLocal = glm::inverse(glm::mat3(item->toWorld));
            program->set("toWorld", item->toWorld);
            program->set("normalToWorld", Mat4(glm::transpose(toLocal)));
            setMaterial(*program, layer, item->material);
            setWindingFor(item->toWorld);
            const float alignment = glm::dot(glm::normalize(toLocal * view.forward), townViewDirection());
            marked = item;
            reach = reachOf(layer, item->material);
            unflushed += item->mesh->draw(layer, view.viewProjection * item->toWorld,
                                          view.orthographic && alignment > 0.99999f, mark);
            if (unflushed < TrianglesPerSoftwareFlush || !gl::isSoftware()) continue;
            glFlush();
            unflushed = 0;
        }
    }
}

} // namespace engine
