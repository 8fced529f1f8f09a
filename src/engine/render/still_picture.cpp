#include "engine/render/still_picture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

// Out of the way of the units that the UI uses, and of the shadow map's.
constexpr int ColorUnit = 5, DepthUnit = 6;

constexpr auto VertexShader = R"(
layout(location = 0) in vec2 position;
void main() { gl_Position = vec4(position, 0., 1.); })";

// A band's samples are averaged, and of its depths one sample is taken. The others lie up to three
// quarters of a pixel from it, and on a slanting face may be that much of its slope nearer. So the
// picture holds each depth that much deeper, lest what is drawn afresh just in front of a face, such
// as a pool on a roof, be hidden at some samples. The slope is worked out once, as the band is taken.
// It is drawn into the picture at the band's rows, and reads the band from its own first row.
constexpr auto TakingShader = R"(
uniform sampler2D colors;
uniform highp sampler2D depths;
uniform int firstRow;
out vec4 pixel;
float depthAt(ivec2 at) { return texelFetch(depths, at, 0).r; }
bool isOutside(ivec2 at) { return any(lessThan(at, ivec2(0))) || any(greaterThanEqual(at, textureSize(depths, 0))); }
// The least change to a neighbour on either side, so that an edge beside the pixel does not count.
float slope(ivec2 at, ivec2 step, float here) {
    ivec2 ahead = at + step, behind = at - step;
    float up = isOutside(ahead) ? 1. : abs(depthAt(ahead) - here);
    return min(up, isOutside(behind) ? 1. : abs(here - depthAt(behind)));
}
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy) - ivec2(0, firstRow);
    pixel = texelFetch(colors, at, 0);
    float here = depthAt(at);
    gl_FragDepth = here + .75 * (slope(at, ivec2(1, 0), here) + slope(at, ivec2(0, 1), here));
})";

// Drawn into the band, it reads the picture at the band's rows. A pixel whose samples all held water
// shows the water drawn afresh.
constexpr auto LayingShader = R"(
uniform sampler2D colors;
uniform highp sampler2D depths;
uniform int firstRow;
out vec4 pixel;
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy) + ivec2(0, firstRow);
    vec4 seen = texelFetch(colors, at, 0);
    if (seen.a < .125) discard;
    pixel = vec4(seen.rgb, 1.);
    gl_FragDepth = texelFetch(depths, at, 0).r;
})";

constexpr auto ShowingShader = R"(
uniform sampler2D colors;
uniform int firstRow;
out vec4 pixel;
void main() { pixel = texelFetch(colors, ivec2(gl_FragCoord.xy) - ivec2(0, firstRow), 0); })";

bool isInPicture(const SceneView::Item& item, GpuMesh::Layer layer) {
    using Layer = GpuMesh::Layer;
    if (!item.mesh->has(layer)) return false;
    if (layer == Layer::Solid) return StillPicture::standsStill(item);
    if (layer == Layer::Ground) return StillPicture::standsStill(item) || StillPicture::liesOnGround(item, layer);
    return layer == Layer::Water && StillPicture::liesOnGround(item, layer);
}

} // namespace

StillPicture::Sight StillPicture::sightOf(const SceneView& view, unsigned shadowDrawings) {
    using Layer = GpuMesh::Layer;
    Sight sight{{}, shadowDrawings};
    for (const auto& item : view.items)
        if (std::ranges::any_of(std::initializer_list{Layer::Solid, Layer::Water, Layer::Ground},
                                [&](Layer layer) { return isInPicture(item, layer); }))
            sight.items.emplace_back(item.mesh.get(), item.toWorld);
    return sight;
}

bool StillPicture::liesOnGround(const SceneView::Item& item, GpuMesh::Layer layer) {
    if (!item.mesh->has(layer)) return false;
    const Bounds bounds = item.mesh->boundsOf(layer).transformed(item.toWorld);
    return bounds.max.y < GpuMesh::GroundHeight && bounds.size().y < GpuMesh::GroundHeight;
}

SceneView StillPicture::stillOf(const SceneView& view, GpuMesh::Layer layer, bool still) {
    SceneView some = view;
    std::erase_if(some.items,
                  [&](const auto& item) { return !item.mesh->has(layer) || isInPicture(item, layer) != still; });
    return some;
}

StillPicture::StillPicture(glm::ivec2 pixels, int bandRows)
    : colors(pixels, gl::Texture::Format::Rgba), depths(pixels, gl::Texture::Format::SceneDepth),
      target(colors, depths), rows(bandRows), shown((pixels.y + rows - 1) / rows) {}

const gl::Framebuffer& StillPicture::whole() {
    std::ranges::fill(shown, std::nullopt);
    return target;
}

StillPicture::Band::Band(glm::ivec2 size, int samples)
    : colors(size, gl::Texture::Format::Rgba), depths(size, gl::Texture::Format::SceneDepth), resolved(colors, depths),
      multisampled(size, samples) {}

bool StillPicture::shows(int band, const Mat4& viewProjection, const Sight& sight) const {
    return shown[band] && shown[band]->viewProjection == viewProjection && shown[band]->sight == sight;
}

void StillPicture::take(int band, const Band& from, const Mat4& viewProjection, const Sight& sight) {
    // Samples can only be averaged into a picture of the same size and place.
    from.multisampled.copyInto(from.resolved.name(), true);
    target.bind();
    glViewport(0, band * rows, size().x, rows);
    draw(taking, TakingShader, from.colors, &from.depths, band * rows);
    from.multisampled.bind();
    shown[band] = Shown{viewProjection, sight};
}

// In software the rasterizer's threads wait for what is sent until it is flushed. Laying is the most
// of their work in a band, and little for the thread that sends it, so they begin on it at once and
// lay it while the rest of the band is sent, rather than after.
void StillPicture::lay(int band) {
    draw(laying, LayingShader, colors, &depths, band * rows);
    if (gl::isSoftware()) glFlush();
}

void StillPicture::show(const gl::Texture& drawn, int firstRow) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, firstRow, drawn.size().x, drawn.size().y);
    glDisable(GL_DEPTH_TEST);
    draw(showing, ShowingShader, drawn, nullptr, firstRow);
}

void StillPicture::draw(std::optional<gl::Program>& program, const char* shader, const gl::Texture& colorsFrom,
                        const gl::Texture* depthsFrom, int firstRow) {
    if (!program) program.emplace(VertexShader, shader);
    if (!sheet) {
        sheet.emplace(sizeof(Vec2), std::initializer_list<gl::Buffer::Attribute>{{2, gl::Buffer::Type::Float, 0}});
        sheet->setVertices(std::vector<Vec2>{{-1, -1}, {3, -1}, {-1, 3}});
    }
    program->use();
    program->set("colors", ColorUnit);
    program->set("firstRow", firstRow);
    colorsFrom.bind(ColorUnit);
    if (depthsFrom) {
        program->set("depths", DepthUnit);
        depthsFrom->bind(DepthUnit);
    }
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_ALWAYS);
    sheet->draw(0, 3);
    glDepthFunc(GL_LESS);
}

} // namespace engine
