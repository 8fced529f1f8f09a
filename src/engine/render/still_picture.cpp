#include "engine/render/still_picture.h"

#include <GLES3/gl31.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Out of the way of the units that the UI uses, and of the shadow map's.
constexpr int StillColorsUnit = 2, StillDepthsUnit = 3, SamplesUnit = 4, ColorUnit = 5, DepthUnit = 6;
constexpr gl::Buffer::Attribute Corner{2, gl::Buffer::Type::Float, 0};

constexpr auto VertexShader = R"(
layout(location = 0) in vec2 position;
void main() { gl_Position = vec4(position, 0., 1.); })";

// A band's samples are averaged, and of its depths one sample is taken. The others lie up to three
// quarters of a pixel from it, and on a slanting face may be that much of its slope nearer. So the
// picture holds each depth that much deeper, lest what is drawn afresh just in front of a face, such
// as a pool on a roof, be hidden at some samples. The slope is worked out once, as the band is taken.
// It is drawn into the picture at the band's rows, and reads the band from its own first row.
constexpr auto TakingShader = R"(
uniform highp sampler2DMS samples;
uniform highp sampler2DMS depths;
uniform int firstRow;
out vec4 pixel;
float depthAt(ivec2 at) { return texelFetch(depths, at, 0).r; }
bool isOutside(ivec2 at) { return any(lessThan(at, ivec2(0))) || any(greaterThanEqual(at, textureSize(depths))); }
// The least change to a neighbour on either side, so that an edge beside the pixel does not count.
float slope(ivec2 at, ivec2 step, float here) {
    ivec2 ahead = at + step, behind = at - step;
    float up = isOutside(ahead) ? 1. : abs(depthAt(ahead) - here);
    return min(up, isOutside(behind) ? 1. : abs(here - depthAt(behind)));
}
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy) - ivec2(0, firstRow);
    vec4 sum = vec4(0.);
    for (int i = 0; i < SampleCount; ++i) sum += texelFetch(samples, at, i);
    pixel = sum / float(SampleCount);
    float here = depthAt(at);
    gl_FragDepth = here + .75 * (slope(at, ivec2(1, 0), here) + slope(at, ivec2(0, 1), here));
})";

// Samples of what moves over the picture hold it with its alpha, and nothing elsewhere, so they lie
// over the picture as they would have covered it; the picture is read where the band is shown in the
// window.
constexpr auto AveragingShader = R"(
uniform highp sampler2DMS samples;
uniform int firstRow;
#ifdef OVER_COLORS
uniform sampler2D colors;
#endif
out vec4 pixel;
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy) - ivec2(0, firstRow);
    vec4 sum = vec4(0.);
    for (int i = 0; i < SampleCount; ++i) sum += texelFetch(samples, at, i);
    pixel = sum / float(SampleCount);
#ifdef OVER_COLORS
    pixel += (1. - pixel.a) * texelFetch(colors, ivec2(gl_FragCoord.xy), 0);
#endif
})";

constexpr auto ShowingShader = R"(
uniform sampler2D colors;
uniform int firstRow;
out vec4 pixel;
void main() { pixel = texelFetch(colors, ivec2(gl_FragCoord.xy) - ivec2(0, firstRow), 0); })";

gl::Program& built(std::optional<gl::Program>& program, std::string_view fragmentShader) {
    return program ? *program : program.emplace(VertexShader, fragmentShader);
}

int wrapped(int value, int size) {
    return (value % size + size) % size;
}

glm::ivec2 wrapped(glm::ivec2 value, glm::ivec2 size) {
    return {wrapped(value.x, size.x), wrapped(value.y, size.y)};
}

// Cuts a rectangle of `extent` that starts at `texel` of the wrapping picture into the pieces before
// its edges and past them, from its start: each as (where in the picture, where in the rectangle, size).
template <class Piece> void eachWrappedPiece(glm::ivec2 texel, glm::ivec2 extent, glm::ivec2 pixels, Piece piece) {
    const glm::ivec2 beforeEdge = glm::min(extent, pixels - texel);
    for (const int x : {0, 1})
        for (const int y : {0, 1}) {
            const glm::ivec2 past(x, y), before = 1 - past;
            const glm::ivec2 size = before * beforeEdge + past * (extent - beforeEdge);
            if (glm::all(glm::greaterThan(size, glm::ivec2(0)))) piece(before * texel, past * beforeEdge, size);
        }
}

// As an orthographic view is: what it shows of a box is the rectangle around the box's middle that
// its size reaches.
bool isAffine(const Mat4& toClip) {
    return toClip[0][3] == 0 && toClip[1][3] == 0 && toClip[2][3] == 0 && toClip[3][3] == 1;
}

// Moves what it shows without turning, stretching or tilting it.
bool isPan(const Mat4& moved) {
    constexpr float Slack = 1e-4f;
    for (int column = 0; column < 4; ++column)
        for (int row = column == 3 ? 3 : 0; row < 4; ++row)
            if (std::abs(moved[column][row] - (column == row ? 1.f : 0.f)) > Slack) return false;
    return true;
}

bool isInPicture(const SceneView::Item& item, GpuMesh::Layer layer) {
    using Layer = GpuMesh::Layer;
    if (!item.mesh->has(layer)) return false;
    if (layer == Layer::Solid) return StillPicture::standsStill(item);
    if (layer == Layer::Ground) return StillPicture::standsStill(item) || StillPicture::liesOnGround(item, layer);
    return layer == Layer::Water && StillPicture::liesOnGround(item, layer);
}

} // namespace

Mat4 croppedTo(glm::ivec2 first, glm::ivec2 pixels, glm::ivec2 size) {
    const Vec2 part(pixels), whole(size);
    Mat4 crop(1);
    crop[0].x = whole.x / part.x;
    crop[1].y = whole.y / part.y;
    crop[3] = Vec4((whole - 2.f * Vec2(first) - part) / part, 0, 1);
    return crop;
}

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

StillPicture::Cover::Cover(glm::ivec2 pixels)
    : pixels(pixels), squares((pixels + Square - 1) / Square),
      covered(static_cast<std::size_t>(squares.x) * squares.y, false) {}

// A pixel more on each side, for a face fills the pixels whose samples it covers.
void StillPicture::Cover::include(const Bounds& box, const Mat4& toClip) {
    if (box.isEmpty()) return;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    if (isAffine(toClip)) {
        const Vec2 middle(toClip * Vec4(box.center(), 1));
        const Vec3 half = box.size() / 2.f;
        const Vec2 reach(glm::dot(glm::abs(Vec3(toClip[0][0], toClip[1][0], toClip[2][0])), half),
                         glm::dot(glm::abs(Vec3(toClip[0][1], toClip[1][1], toClip[2][1])), half));
        low = middle - reach;
        high = middle + reach;
    } else {
        for (const Vec3 corner : box.corners()) {
            const Vec4 clip = toClip * Vec4(corner, 1);
            // What reaches behind the eye may be anywhere.
            if (clip.w <= 0) {
                low = Vec2(-1);
                high = Vec2(1);
                break;
            }
            low = glm::min(low, Vec2(clip) / clip.w);
            high = glm::max(high, Vec2(clip) / clip.w);
        }
    }
    if (glm::any(glm::greaterThan(low, Vec2(1))) || glm::any(glm::lessThan(high, Vec2(-1)))) return;
    const auto square = [&](Vec2 at, float margin) {
        const Vec2 pixel = (glm::clamp(at, -1.f, 1.f) + 1.f) / 2.f * Vec2(pixels) + margin;
        return glm::clamp(glm::ivec2(glm::floor(pixel / static_cast<float>(Square))), glm::ivec2(0), squares - 1);
    };
    const glm::ivec2 first = square(low, -1), last = square(high, 1);
    for (int y = first.y; y <= last.y; ++y)
        std::fill_n(covered.begin() + y * squares.x + first.x, last.x - first.x + 1, true);
}

std::vector<Vec2> StillPicture::Cover::triangles(bool whereCovered) const {
    std::vector<Vec2> corners;
    const auto inBand = [&](glm::ivec2 pixel) { return Vec2(glm::min(pixel, pixels)) / Vec2(pixels) * 2.f - 1.f; };
    for (int y = 0; y < squares.y; ++y) {
        const auto row = covered.begin() + y * squares.x;
        for (int x = 0; x < squares.x;) {
            const int end = static_cast<int>(std::find(row + x, row + squares.x, !row[x]) - row);
            if (row[x] == whereCovered) {
                const Vec2 low = inBand(glm::ivec2(x, y) * Square), high = inBand(glm::ivec2(end, y + 1) * Square);
                corners.insert(corners.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
            }
            x = end;
        }
    }
    return corners;
}

StillPicture::StillPicture(glm::ivec2 pixels, int bandRows)
    : colors(pixels, gl::Texture::Format::Rgba), depths(pixels, gl::Texture::Format::SceneDepth),
      target(colors, depths), rows(bandRows), shown((pixels.y + rows - 1) / rows), sheet(sizeof(Vec2), {Corner}),
      pieces(sizeof(Vec2), {Corner}) {
    sheet.setVertices(std::vector<Vec2>{{-1, -1}, {3, -1}, {-1, 3}});
}

const gl::Framebuffer& StillPicture::whole() {
    forget();
    return target;
}

void StillPicture::forget() {
    std::ranges::fill(shown, std::nullopt);
    scrolled.reset();
}

std::optional<StillPicture::Scroll> StillPicture::scroll(const Mat4& viewProjection, const Sight& sight,
                                                         unsigned shadowPlacings) {
    const glm::ivec2 pixels = size();
    std::vector<Bounds> boxes;
    for (const auto& [mesh, toWorld] : sight.items) boxes.push_back(mesh->bounds().transformed(toWorld));
    const auto begin = [&] {
        forget();
        scrolled = Scrolled{viewProjection, glm::ivec2(0), sight, std::move(boxes), shadowPlacings};
        return Scroll{viewProjection, {{glm::ivec2(0), glm::ivec2(0), pixels}}};
    };
    if (!scrolled || scrolled->shadowPlacings != shadowPlacings) return begin();
    const Mat4 moved = viewProjection * glm::inverse(scrolled->begun);
    if (!isPan(moved)) return std::nullopt;
    const glm::ivec2 shift(glm::round(Vec2(moved[3]) * Vec2(pixels) / 2.f));
    const glm::ivec2 step = shift - scrolled->shift;
    if (glm::any(glm::greaterThanEqual(glm::abs(step), pixels))) return begin();

    // Where the last view shows in this one, nothing that stands still may have come or gone.
    const Mat4 still = glm::translate(Mat4(1), Vec3(Vec2(shift) * 2.f / Vec2(pixels), 0)) * scrolled->begun;
    const glm::ivec2 low = glm::max(step, 0), high = glm::min(pixels + step, pixels);
    const Mat4 kept = croppedTo(low, high - low, pixels) * still;
    const auto changesThere = [&](const Sight& these, const std::vector<Bounds>& theirBoxes, const Sight& others) {
        for (std::size_t i = 0; i < these.items.size(); ++i)
            if (std::ranges::find(others.items, these.items[i]) == others.items.end() && mayBeSeen(theirBoxes[i], kept))
                return true;
        return false;
    };
    if (changesThere(sight, boxes, scrolled->sight) || changesThere(scrolled->sight, scrolled->boxes, sight))
        return begin();

    Scroll scrolling{still, {}};
    // Each part that comes into view is cut where the picture wraps.
    const auto add = [&](glm::ivec2 from, glm::ivec2 to) {
        eachWrappedPiece(wrapped(from - shift, pixels), to - from, pixels,
                         [&](glm::ivec2 texel, glm::ivec2 offset, glm::ivec2 size) {
                             scrolling.stale.push_back({texel, from + offset, size});
                         });
    };
    if (step.x > 0) add({0, 0}, {step.x, pixels.y});
    if (step.x < 0) add({pixels.x + step.x, 0}, pixels);
    if (step.y > 0) add({low.x, 0}, {high.x, step.y});
    if (step.y < 0) add({low.x, pixels.y + step.y}, {high.x, pixels.y});
    *scrolled = Scrolled{scrolled->begun, shift, sight, std::move(boxes), shadowPlacings};
    return scrolling;
}

void StillPicture::drawInto(const Scroll::Piece& piece) {
    target.bind();
    glViewport(piece.texel.x, piece.texel.y, piece.size.x, piece.size.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(piece.texel.x, piece.texel.y, piece.size.x, piece.size.y);
}

StillPicture::Band::Band(glm::ivec2 size, int samples)
    : multisampled(size, samples,
                   gl::isSoftware() ? gl::Framebuffer::Samples::Read : gl::Framebuffer::Samples::Averaged) {}

StillPicture::Band::Averaged::Averaged(glm::ivec2 size)
    : colors(size, gl::Texture::Format::Rgba), depths(size, gl::Texture::Format::SceneDepth),
      framebuffer(colors, depths) {}

const StillPicture::Band::Averaged& StillPicture::Band::averaged() {
    return kept ? *kept : kept.emplace(size());
}

bool StillPicture::shows(int band, const Mat4& viewProjection, const Sight& sight) const {
    return shown[band] && shown[band]->viewProjection == viewProjection && shown[band]->sight == sight;
}

void StillPicture::take(int band, const Band& from, const Mat4& viewProjection, const Sight& sight) {
    gl::Program& program = withSamples(taking, TakingShader, from.multisampled.samples());
    program.set("depths", DepthUnit);
    from.multisampled.bindSamples(SamplesUnit);
    from.multisampled.bindDepthSamples(DepthUnit);
    target.bind();
    glViewport(0, band * rows, size().x, rows);
    draw(program, nullptr, band * rows);
    from.multisampled.bind();
    scrolled.reset();
    shown[band] = Shown{viewProjection, sight};
}

void StillPicture::lay(int band, const gl::Framebuffer& into) {
    // The band's rows of the picture, where they wrap around its edges.
    const glm::ivec2 pixels = size();
    const glm::ivec2 first =
        wrapped((scrolled ? -scrolled->shift : glm::ivec2(0)) + glm::ivec2(0, band * rows), pixels);
    eachWrappedPiece(first, into.size(), pixels, [&](glm::ivec2 texel, glm::ivec2 offset, glm::ivec2 pieceSize) {
        target.copyInto(into, texel, offset, pieceSize);
    });
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void StillPicture::show(const gl::Texture& drawn, int firstRow) {
    showWith(built(showing, ShowingShader), &drawn, drawn.size(), firstRow);
}

void StillPicture::show(Band& band, int firstRow) {
    if (!band.multisampled.keepsSamplesToRead()) {
        const Band::Averaged& averaged = band.averaged();
        band.multisampled.copyInto(averaged.framebuffer);
        return show(averaged.colors, firstRow);
    }
    showWith(averagingFor(band, false), nullptr, band.size(), firstRow);
}

// The picture is read where it is shown in the window.
void StillPicture::showOver(const Band& band, int firstRow, const Cover& drawn) {
    const std::vector<Vec2> covered = drawn.triangles(true), bare = drawn.triangles(false);
    showWith(averagingFor(band, true), &colors, band.size(), firstRow, &covered);
    showWith(built(showing, ShowingShader), &colors, band.size(), firstRow, &bare, 0);
}

gl::Program& StillPicture::averagingFor(const Band& band, bool overColors) {
    gl::Program& program = withSamples(averaging[overColors], AveragingShader, band.multisampled.samples(),
                                       overColors ? "#define OVER_COLORS\n" : "");
    band.multisampled.bindSamples(SamplesUnit);
    return program;
}

// A loop of unknown length is not unrolled, which in software made a whole frame an eighth more work.
gl::Program& StillPicture::withSamples(std::optional<gl::Program>& program, const char* source, int count,
                                       const char* defined) {
    if (std::exchange(sampleCount, count) != count) {
        for (auto& some : averaging) some.reset();
        taking.reset();
    }
    if (!program)
        program.emplace(VertexShader, fmt::format("{0}const int SampleCount = {1};\n{2}", defined, count, source),
                        gl::Program::Version::Es310);
    program->use();
    program->set("samples", SamplesUnit);
    return *program;
}

gl::Program& StillPicture::hiding(std::optional<gl::Program>& program, std::string_view vertexShader,
                                  std::string_view fragmentShader, const Hiding& behind) {
    if (!program)
        program.emplace(vertexShader, fmt::format("#define HIDING\n{0}", fragmentShader), gl::Program::Version::Es320);
    program->use();
    program->set("stillDepths", StillDepthsUnit);
    program->set("stillColors", StillColorsUnit);
    program->set("stillFirstRow", behind.firstRow);
    program->set("stillDepthFrom", behind.depthFrom);
    behind.depths.bind(StillDepthsUnit);
    behind.colors.bind(StillColorsUnit);
    return *program;
}

void StillPicture::showWith(gl::Program& program, const gl::Texture* colorsFrom, glm::ivec2 size, int firstRow,
                            const std::vector<Vec2>* triangles, std::optional<int> readRow) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, firstRow, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    draw(program, colorsFrom, readRow.value_or(firstRow), triangles);
}

void StillPicture::draw(gl::Program& program, const gl::Texture* colorsFrom, int firstRow,
                        const std::vector<Vec2>* triangles) {
    if (triangles && triangles->empty()) return;
    gl::Buffer& buffer = triangles ? pieces : sheet;
    if (triangles) buffer.setVertices(*triangles);
    program.use();
    program.set("firstRow", firstRow);
    if (colorsFrom) {
        program.set("colors", ColorUnit);
        colorsFrom->bind(ColorUnit);
    }
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_ALWAYS);
    buffer.draw(0, triangles ? triangles->size() : 3);
    glDepthFunc(GL_LESS);
}

} // namespace engine
