/*
 * Draws the collected triangles run by run in the order of painting, so that later ones cover
 * earlier ones. Collecting comes first, because it may draw pictures and change GL's state; what
 * the canvas needs is set after it. Runs with a texture go through the shaped program, the others
 * through the plain one.
 */
#include "engine/render/ui_renderer.h"

#include "engine/scene/engine.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

using Vertex = UiBatch::Vertex;
using Type = gl::Buffer::Type;

// Pixels are counted from the top left: on a screen of 800 by 600, (0, 0) goes to (-1, 1) and
// (800, 600) to (1, -1).
constexpr auto VertexSource = R"(
layout(location = 0) in vec2 aAt;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aFromCenter;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aColor;
layout(location = 5) in float aGrey;
uniform vec2 screen;
out vec2 uv, fromCenter;
out vec4 color;
flat out vec4 shape;
flat out float grey;

void main() {
    uv = aUv;
    fromCenter = aFromCenter;
    shape = aShape;
    color = aColor;
    grey = aGrey;
    gl_Position = vec4(aAt / screen * vec2(2, -2) + vec2(-1, 1), 0, 1);
})";

constexpr auto PlainSource = R"(
in vec4 color;
out vec4 result;

void main() { result = color; })";

// The distance to the rounded edge, negative inside, becomes coverage: one half on the edge
// itself. With a ring of 3, a point 1.5 pixels inside is covered fully and one 5 inside not at
// all, as 0.5 - 5 + 3 is below 0.
constexpr auto ShapedSource = R"(
uniform sampler2D picture;
in vec2 uv, fromCenter;
in vec4 color;
flat in vec4 shape;
flat in float grey;
out vec4 result;

void main() {
    vec2 q = abs(fromCenter) - shape.xy + shape.z;
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - shape.z;
    float covered = clamp(0.5 - outside, 0.0, 1.0) * clamp(0.5 + outside + shape.w, 0.0, 1.0);
    vec4 texel = texture(picture, uv);
    vec4 faded = vec4(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.a) * 0.65;
    result = mix(texel, faded, grey) * color * covered;
})";

} // namespace

UiRenderer::UiRenderer()
    : buffer(sizeof(Vertex), {{2, Type::Float, offsetof(Vertex, at)},
                              {2, Type::Float, offsetof(Vertex, uv)},
                              {2, Type::Float, offsetof(Vertex, fromCenter)},
                              {4, Type::Float, offsetof(Vertex, shape)},
                              {4, Type::Byte, offsetof(Vertex, color)},
                              {1, Type::Float, offsetof(Vertex, grey)}}),
      plain(VertexSource, PlainSource), shaped(VertexSource, ShapedSource) {}

void UiRenderer::draw(Pictures& pictures) {
    batch.collect(pictures);
    if (batch.vertices.empty()) return;
    buffer.setVertices(batch.vertices);

    const glm::ivec2 size = screen().size;
    for (gl::Program* program : {&plain, &shaped}) {
        program->use();
        program->set("screen", Vec2(size));
    }
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    // The colours are already multiplied by their opacity, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const UiBatch::Run& run : batch.runs) {
        const glm::ivec4 box = run.scissor;
        // GL counts rows from the bottom: in a window 600 high, a box from 100 to 150 starts at
        // 600 - 150 = 450.
        glScissor(box.x, size.y - box.w, box.z - box.x, box.w - box.y);
        (run.opaque ? glDisable : glEnable)(GL_BLEND);
        (run.texture ? shaped : plain).use();
        if (run.texture) run.texture->bind();
        buffer.draw(run.first, run.count);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

} // namespace engine
