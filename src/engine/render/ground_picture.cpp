/*
 * Keeps the drawn ground and water of a view in a texture, and lays it back as one flat sheet. A
 * sight records what the picture was taken from, and is stored along with it; as long as a newly
 * made sight equals the stored one, the picture can be laid again. The sheet is two triangles that
 * fill the view at a given height, each pixel fetched from the same place in the picture.
 */
#include "engine/render/ground_picture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

// Wider than any building, and narrower than a map's land or roads.
constexpr float WidestFloor = 40;

constexpr auto VertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * vec4(position, 1.); })";

// A pixel whose samples all held water shows the water drawn afresh.
constexpr auto FragmentShader = R"(
uniform sampler2D picture;
out vec4 pixel;
void main() {
    vec4 seen = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
    if (seen.a < .125) discard;
    pixel = vec4(seen.rgb, 1.);
})";

} // namespace

GroundPicture::Sight GroundPicture::sightOf(const SceneView& view, glm::ivec2 pixels, unsigned shadowDrawings) {
    Sight sight{view.viewProjection, pixels, {}, shadowDrawings};
    // Items that don't lie on the ground are left out, so their moving alone doesn't outdate the
    // picture. The meshes are bare addresses, there to be compared and not kept alive.
    for (const auto& item : view.items)
        if (liesOnGround(item, GpuMesh::Layer::Ground) || liesOnGround(item, GpuMesh::Layer::Water))
            sight.items.emplace_back(item.mesh.get(), item.toWorld);
    return sight;
}

bool GroundPicture::liesOnGround(const SceneView::Item& item, GpuMesh::Layer layer) {
    if (!item.mesh->has(layer)) return false;
    const Bounds bounds = item.mesh->boundsOf(layer).transformed(item.toWorld);
    // The height is tested as well as the top, for a slope from -3 up to 0 is below the limit but
    // not flat.
    return bounds.max.y < GpuMesh::GroundHeight && bounds.size().y < GpuMesh::GroundHeight;
}

SceneView GroundPicture::lyingOf(const SceneView& view, GpuMesh::Layer layer, bool lying) {
    SceneView some = view;
    std::erase_if(some.items,
                  [&](const auto& item) { return !item.mesh->has(layer) || liesOnGround(item, layer) != lying; });
    return some;
}

SceneView GroundPicture::floorsOf(const SceneView& lying) {
    SceneView floors = lying;
    std::erase_if(floors.items, [](const auto& item) {
        const Bounds bounds = item.mesh->bounds().transformed(item.toWorld);
        return std::max(bounds.size().x, bounds.size().z) > WidestFloor;
    });
    return floors;
}

GroundPicture::GroundPicture(glm::ivec2 pixels)
    : colors(pixels, gl::Texture::Format::Rgba), target(colors, gl::Texture::Format::Rgba) {}

void GroundPicture::take(const gl::Framebuffer& band, Sight sight) {
    band.copyInto(target.name());
    band.bind();
    // Set nowhere else, so before the first picture `shows` is false for every sight.
    shown = std::move(sight);
}

void GroundPicture::lay(const SceneView& view, float height) {
    if (!program) {
        program.emplace(VertexShader, FragmentShader);
        sheet.emplace(sizeof(Vec3), std::initializer_list<gl::Buffer::Attribute>{{3, gl::Buffer::Type::Float, 0}});
    }
    // Where the edges of the view meet the sheet.
    const Mat4 toWorld = glm::inverse(view.viewProjection);
    std::vector<Vec3> corners;
    for (const Vec2 at : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec3 near = transformPoint(toWorld, {at, -1}), far = transformPoint(toWorld, {at, 1});
        // Follows the line of sight through a corner of the screen down to the sheet: from 30 at
        // the near plane to -10 at the far one, height 0 is met at -30 / -40 = 0.75 of the way.
        // The view must not be level, or the divisor is 0.
        corners.push_back(glm::mix(near, far, (height - near.y) / (far.y - near.y)));
    }
    sheet->setVertices(corners);
    program->use();
    program->set("viewProjection", view.viewProjection);
    program->set("picture", 0);
    colors.bind(0);
    // Drawing a mirrored mesh may have left the front face the other way round, and the sheet
    // would be culled.
    glDisable(GL_CULL_FACE);
    sheet->draw(0, corners.size());
}

} // namespace engine
