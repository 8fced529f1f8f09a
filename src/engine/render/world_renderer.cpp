#include "engine/render/world_renderer.h"

#include "engine/scene/engine.h"
#include "engine/world3d/camera.h"
#include "engine/world3d/particle_system.h"
#include "engine/world3d/roster.h"
#include "engine/world3d/stage.h"

#include <GLES3/gl3.h>

#include <functional>
#include <string_view>

namespace engine {
namespace {

constexpr int Samples = 4;
// In software the samples of a whole window would be a sixth of the game's memory, so the world is
// drawn in bands. They also double the cost of a frame, and are left out while the view sweeps along
// too fast for the steps in an edge to be seen. Without them the whole window is drawn at once, into
// the picture of what stands still, for each band adds to the work of the thread that sends the
// triangles.
constexpr int SoftwareBands = 2, PlainSoftwareBands = 1;
// Of the depths of a band's samples, what moves over the picture takes one slice each time, so they
// are cleared once in so many times. A slice still tells apart what lies half a millimetre apart.
constexpr int DepthSlices = 16;
constexpr float SweepPixelsPerFrame = 3;
constexpr int FramesBeforePictures = 2;
// How much wider than the view is what is built ahead while it moves.
constexpr float AheadShare = 1.5f;
// The sun sees the view's ground as about 1.4 times as wide as deep, and its map is of that shape.
// Shadows are soft, and at this size look as they did on a map of 2048 a side, whose memory is better
// spent on fewer bands. A stage is seen in a picture of a fraction of the window.
constexpr glm::ivec2 WorldShadowTexels{1448, 1024}, StageShadowTexels{512};
constexpr int PortraitPixels = 320;
constexpr std::chrono::milliseconds TimeForPictures{6}, TimeForBuildsBehindCover{6};
constexpr Vec3 PortraitAngles{22, 232, 0};
constexpr float PortraitMargin = 1.04f;
// A portrait is half a megabyte, and over a long game nearly every good and truck has one shown; so
// one that has not been drawn for so long is let go, and drawn afresh when it is needed again.
constexpr TimeSpan PortraitIdle{TimeSpan::TicksPerMinute};
// What moves but has stood where it is for so long is drawn with what stands still, and then costs no
// more than a house. The picture is taken anew when it settles and when it leaves, each time in a frame
// or two as slow as the first of a pan. A train may wait at its platform for hours, a truck at a dock
// for ten seconds, and a car for its way a few.
constexpr double SecondsToSettle = 30;
// The shaders' clock starts over now and then, before a float gets too coarse for smooth motion.
constexpr double ClockPeriod = 3600;

GLint integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

bool hasSettled(MeshRenderer& renderer, const Mat4& toWorld) {
    const double now = time().elapsed;
    const std::size_t place = std::hash<std::string_view>{}({reinterpret_cast<const char*>(&toWorld), sizeof toWorld});
    if (renderer.rest.place != place) renderer.rest = {place, now};
    return now - renderer.rest.since >= SecondsToSettle;
}

// The view and a margin around it, for what is about to come into it.
Mat4 nearby(const Mat4& viewProjection) {
    return glm::scale(Mat4(1), Vec3(Vec2(1 / AheadShare), 1)) * viewProjection;
}

// Pictures are drawn in the middle of the UI's own drawing.
class SavedState {
public:
    SavedState() { glGetIntegerv(GL_VIEWPORT, viewport); }
    ~SavedState() {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glUseProgram(program);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glActiveTexture(textureUnit);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBlendFuncSeparate(blend[0], blend[1], blend[2], blend[3]);
        if (blending) glEnable(GL_BLEND);
        if (clipping) glEnable(GL_SCISSOR_TEST);
    }

private:
    GLint viewport[4];
    const GLint framebuffer = integer(GL_DRAW_FRAMEBUFFER_BINDING), program = integer(GL_CURRENT_PROGRAM);
    const GLint vertexArray = integer(GL_VERTEX_ARRAY_BINDING), vertexBuffer = integer(GL_ARRAY_BUFFER_BINDING);
    const GLint textureUnit = integer(GL_ACTIVE_TEXTURE), texture = integer(GL_TEXTURE_BINDING_2D);
    const GLint blend[4] = {integer(GL_BLEND_SRC_RGB), integer(GL_BLEND_DST_RGB), integer(GL_BLEND_SRC_ALPHA),
                            integer(GL_BLEND_DST_ALPHA)};
    const bool blending = glIsEnabled(GL_BLEND), clipping = glIsEnabled(GL_SCISSOR_TEST);
};

void clearTo(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Meshes are drawn with these settings, which the UI expects off again after. The drawing binds what
// it draws into.
template <class Drawing> void drawMeshes(const Drawing& drawing) {
    const GLint textureUnit = integer(GL_ACTIVE_TEXTURE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    drawing();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(textureUnit);
}

template <class Drawing> void drawMeshesInto(const gl::Framebuffer& target, const Drawing& drawing) {
    drawMeshes([&] {
        target.bind();
        drawing();
    });
}

// From the front and side, as close as the model allows.
SceneView portraitOf(const MeshData& mesh) {
    constexpr Color Clear{0, 0, 0, 0};
    if (mesh.points.empty()) return {.background = Clear};
    const Quat angles = eulerRotation(PortraitAngles);
    const Mat4 toCamera = glm::lookAt(Vec3(0), angles * Forward, Up);
    Bounds seen;
    for (Vec3 point : mesh.points) seen.include(transformPoint(toCamera, point));
    const Vec3 center = seen.center();
    const float half = std::max(seen.size().x, seen.size().y) * PortraitMargin / 2;
    const Mat4 projection = glm::ortho(center.x - half, center.x + half, center.y - half, center.y + half,
                                       -seen.max.z - 1, -seen.min.z + 1);
    return {.viewProjection = projection * toCamera,
            .forward = angles * Forward,
            .background = Clear,
            .items = {{std::make_shared<const GpuMesh>(mesh)}}};
}

} // namespace

WorldRenderer::Canvas::Canvas(glm::ivec2 size, int samples)
    : texture(size, gl::Texture::Format::Rgba), resolved(texture, gl::Texture::Format::Rgba),
      multisampled(size, samples) {}

void WorldRenderer::drawWorld(glm::ivec2 size, std::optional<int> samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    Camera* camera = Camera::main();
    if (!camera) return clearTo({0, 0, 0});
    if (camera->covered) return buildBehindCover(*camera, size);
    SceneView view = viewOf(*camera, nullptr, size);
    if (view.items.empty()) return clearTo(view.background);

    if (!painter) painter.emplace();
    if (!worldShadows) worldShadows.emplace(WorldShadowTexels);
    if (!windowHasAlpha) windowHasAlpha = integer(GL_ALPHA_BITS) > 0;
    worldShadows->update(view);
    const int usualSamples = gl::isSoftware() && isSweeping(view, size) ? 0 : Samples;
    const int wanted = std::min(samples.value_or(usualSamples), integer(GL_MAX_SAMPLES));
    const int paintedBands = !gl::isSoftware() ? 1 : wanted > 0 ? SoftwareBands : PlainSoftwareBands;
    // What stands still is laid from pictures once it and the view have stayed the same for a frame. A
    // graphics card draws all of it in less time than it takes to lay. Where a picture is taken, the
    // water leaves no alpha in the window. The driver takes tens of milliseconds to make ready for the
    // first picture, which would slow down the start; so the city's first frames come before it.
    worldFrames = std::min(worldFrames + 1, FramesBeforePictures + 1);
    const bool takesPictures = gl::isSoftware() && !*windowHasAlpha && worldFrames > FramesBeforePictures;
    auto sight = takesPictures ? StillPicture::sightOf(view, worldShadows->drawings()) : StillPicture::Sight{};
    const bool isSteady = lastSight == sight && lastViewProjection == view.viewProjection;
    const bool isStill = takesPictures && wanted > 0 && isSteady;
    lastSight = std::move(sight);
    lastViewProjection = view.viewProjection;
    const int stillRows = (size.y + SoftwareBands - 1) / SoftwareBands;
    if (!still || still->size() != size) still.emplace(size, stillRows);
    // A pan is drawn over the picture into the averaged samples of a band of the still view, so that
    // must have been made first.
    std::optional<StillPicture::Scroll> scroll;
    if (takesPictures && wanted == 0 && smoothBand && smoothBand->size() == glm::ivec2(size.x, stillRows))
        scroll = still->scroll(view.viewProjection, *lastSight, worldShadows->placings());
    if (scroll) paintStill(view, *scroll);
    const int bands = scroll ? SoftwareBands : paintedBands, rows = (size.y + bands - 1) / bands;
    for (int band = 0; band < bands; ++band) {
        const int row = band * rows;
        view.viewProjection =
            croppedTo({0, row}, {size.x, rows}, size) * (scroll ? scroll->stillProjection : *lastViewProjection);
        if (scroll)
            still->show(paintScrolled(view, band), row);
        else
            paintBand(view, {size.x, rows}, wanted, isStill ? band : -1, row);
    }
    glViewport(0, 0, size.x, size.y);
}

// What the view and its margin will show, for the camera may still be on its way. The first frame
// uncovered is drawn afresh. A frame that takes its time builds all of it.
void WorldRenderer::buildBehindCover(Camera& camera, glm::ivec2 size) {
    clearTo(camera.background);
    lastViewProjection.reset();
    const Mat4 around = nearby(camera.viewProjection(static_cast<float>(size.x) / static_cast<float>(size.y)));
    const auto due = picturesDue.value_or(std::chrono::steady_clock::now() + TimeForBuildsBehindCover);
    camera.unbuilt = 0;
    for (MeshRenderer* renderer : Roster<MeshRenderer>::active()) {
        if (renderer->node().getInParents<Stage>()) continue;
        if (renderer->waitsInside && !mayBeSeen(*renderer->waitsInside, around * renderer->node().worldMatrix()))
            continue;
        if (std::chrono::steady_clock::now() < due)
            meshes.prepare(*renderer);
        else if (!meshes.isBuilt(*renderer))
            ++camera.unbuilt;
    }
}

void WorldRenderer::takeTime() {
    lastViewProjection.reset();
    picturesDue = std::chrono::steady_clock::time_point::max();
}

bool WorldRenderer::hasTime() {
    const auto now = std::chrono::steady_clock::now();
    if (!picturesDue) picturesDue = now + TimeForPictures;
    return now < *picturesDue;
}

// Measured at a corner, which a zoom moves too.
bool WorldRenderer::isSweeping(const SceneView& view, glm::ivec2 size) const {
    if (!lastViewProjection) return false;
    const Vec3 corner(1, 1, 0);
    const Vec3 before = transformPoint(*lastViewProjection * glm::inverse(view.viewProjection), corner);
    return glm::length(Vec2(before - corner) * Vec2(size) / 2.f) > SweepPixelsPerFrame;
}

void WorldRenderer::paintBand(const SceneView& view, glm::ivec2 size, int samples, int band, int row) {
    if (samples == 0) {
        paint(view, *worldShadows, still->whole());
        return still->show(still->wholeColors(), row);
    }
    if (std::exchange(bandSamples, samples) != samples || smoothBand->size() != size) {
        smoothBand.emplace(size, samples);
        overStillUses.reset();
    }
    if (gl::isSoftware()) smoothBand->letAveragedGo();
    // What moves over the picture is hidden at the places of four samples.
    if (band >= 0 && samples == Samples && still->shows(band, view.viewProjection, *lastSight)) {
        return still->showOver(*smoothBand, row, paintOverStill(view, band));
    }
    const gl::Framebuffer& multisampled = bandSamplesAfresh();
    if (band < 0)
        paint(view, *worldShadows, multisampled);
    else
        paintOnPicture(view, multisampled, band);
    still->show(*smoothBand, row);
}

// Taking a picture costs about as much as drawing the band without it.
void WorldRenderer::paintOnPicture(const SceneView& view, const gl::Framebuffer& multisampled, int band) {
    drawMeshesInto(multisampled, [&] {
        paintStill(view);
        still->take(band, *smoothBand, view.viewProjection, *lastSight);
        glEnable(GL_CULL_FACE);
        paintStreaks(view);
        paintMoving(view);
    });
}

// The lying water is marked, in its colours but without alpha. Drawn straight into the picture, which
// has no samples to be taken from, it leaves the depths behind it, so that the water drawn afresh
// shows where it is laid.
void WorldRenderer::paintStill(const SceneView& view, bool waterDepths) {
    using Layer = GpuMesh::Layer;
    clearTo(view.background);
    for (const Layer layer : {Layer::Solid, Layer::Ground})
        painter->paint(StillPicture::stillOf(view, layer), *worldShadows, {layer});
    glDepthMask(waterDepths);
    painter->paint(StillPicture::stillOf(view, Layer::Water), *worldShadows, {Layer::Water}, MeshPainter::Water::Mark);
    glDepthMask(GL_TRUE);
}

// Behind all that is drawn after them. Where lying water lies in layers, one a hair over the other,
// each has the same streaks: where the water was drawn into the samples, its depths let only the top
// one through; over the picture, the brightest of them is taken, which is any one of them. There they
// are the first into samples whose depths all lie behind them, so those are not even read: in
// software that was a pass over all of the band's depths for each layer.
void WorldRenderer::paintStreaks(const SceneView& view, const StillPicture::Hiding* hiding) {
    using Layer = GpuMesh::Layer;
    glEnable(GL_BLEND);
    if (hiding) {
        glBlendEquation(GL_MAX);
        glDisable(GL_DEPTH_TEST);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
    }
    glDepthMask(GL_FALSE);
    painter->paint(StillPicture::stillOf(view, Layer::Water), *worldShadows, {Layer::Water},
                   MeshPainter::Water::Streaks, hiding);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glBlendEquation(GL_FUNC_ADD);
    glDisable(GL_BLEND);
}

void WorldRenderer::paintStill(SceneView view, const StillPicture::Scroll& scroll) {
    drawMeshes([&] {
        for (const StillPicture::Scroll::Piece& piece : scroll.stale) {
            still->drawInto(piece);
            view.viewProjection = croppedTo(piece.pixel, piece.size, still->size()) * scroll.stillProjection;
            paintStill(view, false);
        }
    });
}

// While the view is still, what moves is drawn into the band's samples, which hold nothing else,
// and laid over the picture as the band is shown, in the squares of it that each drawing marked,
// hidden behind what stands still by the picture's depths. In software, laying the picture into
// every sample cost as much as all else in the band, and so did clearing the samples' depths: so
// each time, what moves takes a slice of their range nearer than the last time's, and what that
// left lies behind all of it. Of the lying water, which the picture holds, only the streaks of
// light are drawn afresh, as much as the water covers of each pixel there.
StillPicture::Cover WorldRenderer::paintOverStill(const SceneView& view, int band) {
    const int use = overStillUses && *overStillUses < DepthSlices ? *overStillUses : 0;
    overStillUses = use + 1;
    const float nearest = 1 - static_cast<float>(use + 1) / DepthSlices;
    StillPicture::Cover drawn(smoothBand->size());
    StillPicture::Hiding hiding = still->hidingIn(band);
    hiding.depthFrom = Vec2(-nearest, 1) * static_cast<float>(DepthSlices);
    hiding.drawn = &drawn;
    drawMeshesInto(smoothBand->multisampled, [&] {
        // Not flushed on its own: in software each tile is then cleared just before what moves is drawn
        // into it, rather than all of them at once, while every thread of the rasterizer waits on memory.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | (use == 0 ? GL_DEPTH_BUFFER_BIT : 0));
        glDepthRangef(nearest, nearest + 1.f / DepthSlices);
        glEnable(GL_CULL_FACE);
        paintStreaks(view, &hiding);
        paintMoving(view, &hiding);
        glDepthRangef(0, 1);
    });
    return drawn;
}

const gl::Framebuffer& WorldRenderer::bandSamplesAfresh() {
    overStillUses.reset();
    return smoothBand->multisampled;
}

// A picture drawn without samples, as it is while the view pans, holds the lying water's mark, and
// behind it the depths of what lies under the water; so the water comes through the test of depths
// only where it shows, and there only its streaks of light need be laid over the mark, as they are
// at rest. In software that saves the water's light and shadow on every pixel of a sea in every
// frame. It leaves its depths, which hide what moves under it.
const gl::Texture& WorldRenderer::paintScrolled(const SceneView& view, int band) {
    using Layer = GpuMesh::Layer;
    const gl::Framebuffer& target = smoothBand->averaged().framebuffer;
    drawMeshesInto(target, [&] {
        still->lay(band, target);
        glEnable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        painter->paint(StillPicture::stillOf(view, Layer::Water), *worldShadows, {Layer::Water},
                       MeshPainter::Water::StreaksWithDepths);
        glDisable(GL_BLEND);
        paintMoving(view);
    });
    return smoothBand->averaged().colors;
}

void WorldRenderer::paintMoving(const SceneView& view, const StillPicture::Hiding* hiding) {
    using Layer = GpuMesh::Layer;
    const auto paintLayer = [&](const SceneView& some, Layer layer) {
        painter->paint(some, *worldShadows, {layer}, MeshPainter::Water::Whole, hiding);
    };
    for (const Layer layer : {Layer::Solid, Layer::Ground})
        paintLayer(StillPicture::stillOf(view, layer, false), layer);
    paintLayer(view, Layer::Stirring);
    paintLayer(StillPicture::stillOf(view, Layer::Water, false), Layer::Water);
    patches.paint(view, hiding);
}

const gl::Texture* WorldRenderer::portrait(const std::string& model) {
    const DateTime drawn = now();
    if (const auto kept = portraits.find(model); kept != portraits.end()) {
        kept->second.lastDrawn = drawn;
        return &kept->second.texture;
    }
    if (!hasTime()) return nullptr;
    const MeshData mesh = buildMesh([&](MeshBuilder& builder) { builder.addModel(model); });
    const SavedState saved;
    const glm::ivec2 pixels(PortraitPixels);
    gl::Texture texture(pixels, gl::Texture::Format::Rgba);
    const gl::Framebuffer picture(texture, gl::Texture::Format::Rgba);
    // Samples of its own would take 3 MB while they last, on top of all else when memory is at its
    // peak. A corner of the world's band serves as well, for each frame draws all of the band afresh.
    if (smoothBand && glm::all(glm::greaterThanEqual(smoothBand->multisampled.size(), pixels)))
        paintCanvas(portraitOf(mesh), bandSamplesAfresh(), picture);
    else
        paintCanvas(portraitOf(mesh), gl::Framebuffer(pixels, Samples), picture);
    texture.makeMipmaps(picture.colors());
    return &portraits.emplace(model, Portrait{std::move(texture), drawn}).first->second.texture;
}

const gl::Texture& WorldRenderer::picture(const Stage& stage, glm::ivec2 pixels) {
    const SavedState saved;
    pixels = glm::max(pixels, 1);
    Canvas& canvas = canvases.try_emplace(&stage, pixels, Samples).first->second;
    if (canvas.texture.size() != pixels) canvas = Canvas(pixels, Samples);
    canvas.used = true;
    paintCanvas(viewOf(stage.camera(), &stage, pixels), canvas.multisampled, canvas.resolved);
    return canvas.texture;
}

void WorldRenderer::endFrame() {
    meshes.endFrame();
    picturesDue.reset();
    std::erase_if(canvases, [](const auto& kept) { return !kept.second.used; });
    for (auto& [stage, canvas] : canvases) canvas.used = false;
    const DateTime idleSince = now() - PortraitIdle;
    std::erase_if(portraits, [&](const auto& kept) { return kept.second.lastDrawn < idleSince; });
}

SceneView WorldRenderer::viewOf(const Camera& camera, const Stage* stage, glm::ivec2 size) {
    SceneView view{.viewProjection = camera.viewProjection(static_cast<float>(size.x) / static_cast<float>(size.y)),
                   .right = camera.right(),
                   .up = camera.up(),
                   .forward = camera.forward(),
                   .orthographic = camera.orthographic,
                   .background = camera.background,
                   .seconds = static_cast<float>(std::fmod(time().elapsed, ClockPeriod))};
    // While the view moves, what is about to come into it is built ahead, in a frame that builds
    // nothing else, so that a pan seldom pays for several at once.
    const bool buildsAhead = !stage && lastViewProjection && *lastViewProjection != view.viewProjection;
    const Mat4 ahead = nearby(view.viewProjection);
    std::vector<MeshRenderer*> comingIntoView;
    for (MeshRenderer* renderer : Roster<MeshRenderer>::active()) {
        if (renderer->node().getInParents<Stage>() != stage) continue;
        const Mat4 toWorld = renderer->node().worldMatrix();
        if (renderer->waitsInside && !mayBeSeen(*renderer->waitsInside, view.viewProjection * toWorld)) {
            if (buildsAhead && mayBeSeen(*renderer->waitsInside, ahead * toWorld)) comingIntoView.push_back(renderer);
            continue;
        }
        renderer->waitsInside.reset();
        auto mesh = meshes.meshOf(*renderer);
        if (!mesh || glm::determinant(toWorld) == 0) continue;
        const Shadow shadow = stage ? Shadow::Cast : renderer->shadow;
        view.items.push_back({std::move(mesh), toWorld, shadow, renderer->material,
                              shadow != Shadow::Cast && hasSettled(*renderer, toWorld)});
    }
    for (MeshRenderer* renderer : comingIntoView)
        if (meshes.builtInFrame() > 0 || meshes.prepare(*renderer)) break;
    for (const ParticleSystem* effect : Roster<ParticleSystem>::active())
        if (effect->node().getInParents<Stage>() == stage) view.effects.push_back(effect);
    return view;
}

void WorldRenderer::paintCanvas(const SceneView& view, const gl::Framebuffer& samples, const gl::Framebuffer& picture) {
    if (!painter) painter.emplace();
    if (!stageShadows) stageShadows.emplace(StageShadowTexels);
    if (!view.items.empty()) stageShadows->update(view);
    paint(view, *stageShadows, samples, picture.size());
    samples.copyInto(picture);
}

void WorldRenderer::paint(const SceneView& view, const ShadowMap& shadows, const gl::Framebuffer& target,
                          std::optional<glm::ivec2> corner) {
    drawMeshesInto(target, [&] {
        if (corner) {
            glViewport(0, 0, corner->x, corner->y);
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, corner->x, corner->y);
        }
        clearTo(view.background);
        painter->paint(view, shadows);
        patches.paint(view);
    });
}

} // namespace engine
