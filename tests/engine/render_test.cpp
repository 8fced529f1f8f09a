#include "app/build_settings.h"
#include "engine/assets/data_folder.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/mesh_cache.h"
#include "engine/render/mesh_painter.h"
#include "engine/render/renderer.h"
#include "engine/render/shadow_map.h"
#include "engine/render/still_picture.h"
#include "engine/render/ui_batch.h"
#include "engine/render/world_renderer.h"
#include "engine/scene/engine.h"
#include "engine/world3d/camera.h"
#include "engine/world3d/stage.h"
#include "platform/desktop/window.h"
#include "support/log_capture.h"
#include "support/widget_test.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <ranges>
#include <set>
#include <thread>

namespace {

using namespace engine;

constexpr glm::ivec2 Size{320, 180};
constexpr Color Lawn = Color::hex(0x80c060);
constexpr glm::ivec4 Sunlit{0x80, 0xc0, 0x60, 255};
// Wider than deep, as the game's is, so that each way wraps on its own.
constexpr glm::ivec2 SmallShadowMap{256, 180};

// Counted from the bottom left of the bound framebuffer.
glm::ivec4 pixelAt(glm::ivec2 at) {
    glm::u8vec4 pixel;
    glReadPixels(at.x, at.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}

glm::ivec4 pixelOf(const gl::Texture& texture, Vec2 share) {
    const gl::Framebuffer reader(texture, gl::Texture::Format::Rgba);
    return pixelAt(Vec2(texture.size()) * share);
}

class Rendering : public testing::Test {
protected:
    Rendering() { startRun(); }

    void startRun() {
        world.emplace(Engine::Options{.clock = clock, .data = data, .screen = {Size}});
        world->root().spawn<Camera>("camera").node().rotation = eulerRotation(Camera::TownAngles);
        world->root().spawn<MeshRenderer>("ground", [](MeshBuilder& mesh) {
            mesh.addStrip({-500, 0}, {500, 0}, 1000, 0, Lawn);
        });
    }

    // It moves, so it has a blob for a shadow.
    Node& spawnCart() {
        return world->root()
            .spawn<MeshRenderer>(
                "cart",
                [](MeshBuilder& mesh) {
                    mesh.addBox(Vec3(0), {1.6f, 0.8f, 1}, Color::hex(0xd04040));
                },
                Shadow::Blob)
            .node();
    }

    glm::ivec4 drawnAt(Vec3 point) {
        renderer.draw();
        EXPECT_EQ(glGetError(), GL_NO_ERROR);
        const Vec2 at = Camera::main()->worldToScreen(point);
        return pixelAt({at.x, Size.y - at.y});
    }

    LogCapture log;
    platform::Window window{{.size = Size, .offscreen = true}};
    Renderer renderer;
    VirtualClock clock{DateTime()};
    DataFolder data{haulton::build::resourceFolder("data")};
    std::optional<Engine> world;
};

TEST_F(Rendering, ShadowsFollowTheirCastersTheCameraAndTheRun) {
    const Vec3 beside(3.5f, 0, -3.5f), faraway(200, 0, 0);
    const auto addCrate = [&]() -> Node& { return world->root().spawn<MeshRenderer>("crate", "crate s=4").node(); };
    EXPECT_EQ(drawnAt(beside), Sunlit);

    Node& crate = addCrate();
    const glm::ivec4 shaded = drawnAt(beside);
    EXPECT_NEAR(shaded.g, Sunlit.g * 0.74, 6);
    crate.position = faraway;
    EXPECT_EQ(drawnAt(beside), Sunlit);
    Camera::main()->node().position = faraway;
    EXPECT_EQ(drawnAt(faraway + beside), shaded);

    startRun();
    EXPECT_EQ(drawnAt(beside), Sunlit);
    addCrate();
    EXPECT_EQ(drawnAt(beside), shaded);
}

std::vector<glm::u8vec4> frameOf(Renderer& drawing, std::optional<int> samples = std::nullopt) {
    drawing.draw(samples);
    std::vector<glm::u8vec4> pixels(static_cast<std::size_t>(Size.x) * Size.y);
    glReadPixels(0, 0, Size.x, Size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Two ways of drawing may round depths a little differently at the edges of shadows and where
// things meet the ground.
std::ptrdiff_t unlike(const std::vector<glm::u8vec4>& some, const std::vector<glm::u8vec4>& others) {
    return std::ranges::count_if(std::views::iota(std::size_t{0}, some.size()), [&](std::size_t i) {
        return glm::any(glm::greaterThan(glm::abs(glm::ivec4(some[i]) - glm::ivec4(others[i])), glm::ivec4(8)));
    });
}

// A pan draws only the strips of the shadow map that come into cover, so after one the frame must
// be what a renderer that drew the whole map at that place shows.
TEST_F(Rendering, ShadowsAfterAPanAreThoseOfAMapDrawnAfresh) {
    // Tall, so that shadows fall near the edges of what the map must cover.
    const auto tower = [](MeshBuilder& mesh) { mesh.addBox(Vec3(0), {2, 11, 2}, Color::hex(0xc0c0c0)); };
    for (int x = -80; x <= 80; x += 10)
        for (int z = -80; z <= 80; z += 10)
            world->root().spawn<MeshRenderer>("tower", tower).node().position = {x, 0, z};
    const auto frame = [](Renderer& drawing) { return frameOf(drawing); };
    frame(renderer);
    for (int step = 1; step <= 40; ++step) {
        Camera::main()->node().position += Vec3(1.3f, 0, 0.5f);
        frame(renderer);
        if (step % 4 != 0) continue;
        // Still again, so that it is smoothed as the fresh one is.
        const std::vector<glm::u8vec4> panned = frame(renderer);
        Renderer afresh;
        const std::vector<glm::u8vec4> whole = frame(afresh);
        EXPECT_LT(unlike(panned, whole), std::ssize(whole) / 500) << "after " << step << " steps";
        const auto shaded = std::ranges::count_if(whole, [](glm::u8vec4 pixel) { return pixel.g < Sunlit.g - 20; });
        EXPECT_GT(shaded, std::ssize(whole) / 20);
    }
}

// A map so small that it draws less of a pan's strips in a frame than they hold: what the view looks
// up must still be what a map drawn afresh holds, at each step and after a jump.
TEST_F(Rendering, AShadowMapThatDrawsItsStripsOverFramesShowsWhatOneDrawnAfreshShows) {
    SceneView view;
    const auto add = [&](const MeshRecipe& recipe, Vec3 at) {
        view.items.push_back({std::make_shared<const GpuMesh>(buildMesh(recipe)), glm::translate(Mat4(1), at)});
    };
    add([](MeshBuilder& mesh) { mesh.addStrip({-500, 0}, {500, 0}, 1000, 0, Lawn); }, Vec3(0));
    for (int x = -80; x <= 80; x += 10)
        for (int z = -80; z <= 80; z += 10)
            add([](MeshBuilder& mesh) { mesh.addBox(Vec3(0), {2, 11, 2}, Color::hex(0xc0c0c0)); }, {x, 0, z});
    Camera& camera = *Camera::main();
    MeshPainter painter;
    const gl::Framebuffer target(Size, 0);
    const auto picture = [&](ShadowMap& shadows) {
        view.viewProjection = camera.viewProjection(static_cast<float>(Size.x) / Size.y);
        view.forward = camera.forward();
        shadows.update(view);
        target.bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        painter.paint(view, shadows);
        std::vector<glm::u8vec4> pixels(static_cast<std::size_t>(Size.x) * Size.y);
        glReadPixels(0, 0, Size.x, Size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    const auto expectAsAfresh = [&](const std::vector<glm::u8vec4>& panned, const std::string& after) {
        ShadowMap afresh(SmallShadowMap);
        const std::vector<glm::u8vec4> whole = picture(afresh);
        EXPECT_LT(unlike(panned, whole), std::ssize(whole) / 500) << after;
        const auto shaded = std::ranges::count_if(whole, [](glm::u8vec4 pixel) { return pixel.g < Sunlit.g - 20; });
        EXPECT_GT(shaded, std::ssize(whole) / 20) << after;
    };
    ShadowMap panned(SmallShadowMap);
    picture(panned);
    for (int step = 1; step <= 16; ++step) {
        camera.node().position += Vec3(3, 0, 1.2f);
        expectAsAfresh(picture(panned), "after " + std::to_string(step) + " steps");
    }
    camera.node().position += Vec3(6, 0, 2);
    expectAsAfresh(picture(panned), "after a jump");
}

// A zoom out that leaves the shadow map too little margin takes it to the scale that a map drawn
// afresh has, at once rather than at the next pan, which would then draw it all anew. A small zoom
// back in keeps it.
TEST_F(Rendering, AShadowMapTakesTheScaleOfAZoomOutAtOnce) {
    Camera& camera = *Camera::main();
    const auto view = [&] {
        return SceneView{.viewProjection = camera.viewProjection(16.f / 9), .forward = camera.forward()};
    };
    ShadowMap kept(SmallShadowMap);
    kept.update(view());
    camera.orthographicSize *= 1.2f;
    kept.update(view());
    ShadowMap afresh(SmallShadowMap);
    afresh.update(view());
    EXPECT_FLOAT_EQ(kept.texelSize(), afresh.texelSize());

    const float zoomedOut = kept.texelSize();
    camera.orthographicSize /= 1.1f;
    kept.update(view());
    EXPECT_FLOAT_EQ(kept.texelSize(), zoomedOut);
}

// While the view is still, what stands still is laid from a picture of it. The frame must still be
// the one drawn whole: the water shows through the ground but not over a bridge, what moves is hidden
// where it passes into what stands still, what sways, glows or lies on a roof or on a turning sail is
// drawn afresh, and shadows and still things that change are taken again.
TEST_F(Rendering, WhatStandsStillLaidFromItsPictureLooksAsWhenDrawnWhole) {
    static constexpr Color Water = Color::hex(0x3080d0), Deck = Color::hex(0x707070), Floor = Color::hex(0xd0d0f0);
    // The lawn lies at 0, and what stands on it a little higher.
    constexpr float Lift = 0.01f;
    // Near enough for a floor's height to be a pixel or two.
    Camera::main()->orthographicSize = 6;
    world->root().spawn<MeshRenderer>("river", [](MeshBuilder& mesh) {
        mesh.addStrip({-500, 3}, {500, 3}, 4, Lift / 2, {Water, Surface::Water});
    });
    Node& bridge = world->root()
                       .spawn<MeshRenderer>(
                           "bridge",
                           [](MeshBuilder& mesh) {
                               mesh.addStrip({0, -1}, {0, 8}, 1.5f, 2 * Lift, Deck);
                           },
                           Shadow::None)
                       .node();
    // A floor that what stands on it sinks into, with a lamp that glows and a bush that sways.
    world->root().spawn<MeshRenderer>("stall", [](MeshBuilder& mesh) {
        mesh.addStrip({-5, 1}, {-1, 1}, 3, 0.09f, Floor);
        mesh.addBox({-3, Lift, 1}, {2.5f, 0.5f, 2}, Color::hex(0x40a0ff));
        mesh.addBox({-3, 0.5f, 1}, {0.6f, 0.6f, 0.6f}, {Color::hex(0xffe080), Surface::Glow});
        mesh.addBox({-4.6f, 0, 2.2f}, {0.8f, 1.4f, 0.8f}, {Color::hex(0x408030), Surface::Sway});
    });
    Node& crate = world->root().spawn<MeshRenderer>("crate", "crate s=3").node();
    crate.position = {-3, Lift, -2};
    // It drives over the floor into the stall, which hides the front of it.
    Node& cart = spawnCart();
    Node& roof = world->root()
                     .spawn<MeshRenderer>("roof",
                                          [](MeshBuilder& mesh) {
                                              mesh.addBox(Vec3(0), {2, 1.5f, 2}, Color::hex(0xe0d0b0));
                                              mesh.addStrip({0, -0.5f}, {0, 0.5f}, 1, 1.52f, {Water, Surface::Water});
                                          })
                     .node();
    roof.position = {3, Lift, -3};
    Node& sail = world->root()
                     .spawn<MeshRenderer>(
                         "sail",
                         [](MeshBuilder& mesh) {
                             mesh.addStrip({0, -1.5f}, {0, 1.5f}, 0.4f, 0, Color::hex(0xffffff));
                         },
                         Shadow::None)
                     .node();
    sail.position = {-1, 2, 4};

    const auto drawnWhole = [] {
        Renderer afresh;
        return frameOf(afresh);
    };
    const auto expectWhole = [&](const char* after) {
        // Pictures are taken once the city's first frames are drawn and the view has stayed the same
        // for a frame; the next frames are laid from them.
        for (int still = 0; still < 4; ++still) frameOf(renderer);
        EXPECT_LT(unlike(frameOf(renderer), drawnWhole()), std::ssize(drawnWhole()) / 1000) << after;
        for (int turn = 0; turn < 3; ++turn) {
            // The water moves on, the lamp glows, the bush sways, the cart drives and the sail turns.
            world->step(0.7);
            cart.position = {-0.8f - 0.6f * static_cast<float>(turn), 0.09f, 1};
            sail.rotation = eulerRotation({0, 0, 30.f * static_cast<float>(turn)});
            const std::vector<glm::u8vec4> laid = frameOf(renderer), whole = drawnWhole();
            EXPECT_LT(unlike(laid, whole), std::ssize(whole) / 1000) << after;
        }
    };
    expectWhole("at the start");
    crate.position = {-1, Lift, -4};
    expectWhole("a caster moved");
    bridge.position = {2, 0, 0};
    expectWhole("the bridge moved");
    // Standing that long, the cart is laid from the picture with the stall, until it drives off.
    world->step(40);
    expectWhole("the cart drove off after a long stand");
}

// While the view sweeps along, what stands still is laid from a picture that scrolls with it, and
// only what comes into view is drawn into it. Each frame must look as the same view drawn afresh,
// after the picture has wrapped around, when the view also moves in depth, and when something that
// stands still changes where the picture is kept.
TEST_F(Rendering, APanLaidFromAScrollingPictureLooksAsTheSameViewDrawnAfresh) {
    static constexpr Color Water = Color::hex(0x3080d0);
    Camera& camera = *Camera::main();
    camera.orthographicSize = 12;
    const float unitsPerPixel = 2 * camera.orthographicSize / static_cast<float>(Size.y);
    const auto tower = [](MeshBuilder& mesh) { mesh.addBox(Vec3(0), {2, 6, 2}, Color::hex(0xc0c0c0)); };
    for (int x = -60; x <= 60; x += 9)
        for (int z = -60; z <= 60; z += 13)
            world->root().spawn<MeshRenderer>("tower", tower).node().position = {x, 0, z};
    world->root().spawn<MeshRenderer>("river", [](MeshBuilder& mesh) {
        mesh.addStrip({-500, 4}, {500, 4}, 5, 0.005f, {Water, Surface::Water});
    });
    world->root().spawn<MeshRenderer>("bush", [](MeshBuilder& mesh) {
        mesh.addBox({-2, 0, 8}, {1, 2, 1}, {Color::hex(0x408030), Surface::Sway});
    });
    Node& cart = spawnCart();
    Node& crate = world->root().spawn<MeshRenderer>("crate", "crate s=3").node();

    for (int still = 0; still < 4; ++still) frameOf(renderer);
    // Whole pixels across and up, so that the frame drawn afresh is in the same place.
    const glm::ivec2 steps[] = {{19, 4}, {-7, 11}, {23, -6}, {17, 15}, {12, 9}};
    for (int step = 1; step <= 36; ++step) {
        const glm::ivec2 pixels = steps[step % std::size(steps)];
        const Vec3 across = camera.right() * static_cast<float>(pixels.x) + camera.up() * static_cast<float>(pixels.y);
        camera.node().position += across * unitsPerPixel + camera.forward() * (step % 3 == 0 ? 0.7f : 0.f);
        world->step(0.1);
        cart.position = camera.node().position + camera.forward() * 20.f + camera.right() * 3.f;
        // In the middle of the view, where the last frame is kept.
        if (step % 12 == 0) crate.position = cart.position - camera.right() * 6.f;
        const std::vector<glm::u8vec4> panned = frameOf(renderer);
        if (step % 6 != 0) continue;
        Renderer afresh;
        const std::vector<glm::u8vec4> whole = frameOf(afresh, 0);
        EXPECT_LT(unlike(panned, whole), std::ssize(whole) / 500) << "after " << step << " steps";
    }
}

TEST_F(Rendering, StagesAndPortraitsAreSeenOnlyInTheirOwnPictures) {
    auto& stage = world->root().spawn<Stage>("stage");
    stage.node().spawn<MeshRenderer>("crate", "crate s=1.5 color=#ff0000");
    EXPECT_EQ(drawnAt({0, 0.7f, 0}), Sunlit);

    WorldRenderer pictures;
    for (const gl::Texture* picture : {&pictures.picture(stage, {64, 48}), pictures.portrait("crate color=#ff0000")}) {
        const glm::ivec4 middle = pixelOf(*picture, {0.45f, 0.45f});
        EXPECT_TRUE(middle.r > 140 && middle.g < 40 && middle.a == 255);
        EXPECT_EQ(pixelOf(*picture, {0.01f, 0.01f}), glm::ivec4(0));
    }
}

TEST_F(Rendering, APortraitUnseenForAMinuteIsLetGoAndDrawnAgainWhenAskedFor) {
    WorldRenderer pictures;
    const auto portrait = [&] { return pictures.portrait("crate color=#ff0000")->name(); };
    const unsigned first = portrait();
    for (int seconds : {50, 50}) {
        clock.advance(TimeSpan::fromSeconds(seconds));
        pictures.endFrame();
        EXPECT_TRUE(glIsTexture(first));
        EXPECT_EQ(portrait(), first);
    }
    clock.advance(TimeSpan::fromSeconds(61));
    pictures.endFrame();
    EXPECT_FALSE(glIsTexture(first));
    const gl::Texture* again = pictures.portrait("crate color=#ff0000");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(pixelOf(*again, {0.45f, 0.45f}).r > 140);
}

// Once the world has a band of samples, a portrait is drawn in its corner rather than in samples of
// its own. It must look the same, and the world's next frame must show nothing of it: the corner
// holds lying water, which the band's picture leaves to be drawn afresh.
TEST_F(Rendering, APortraitDrawnInTheCornerOfTheWorldsBandLeavesNoTraceThere) {
    // Drawn this tall, the world's bands are larger than a portrait, and the window shows the corner.
    constexpr glm::ivec2 Tall{Size.x, 4 * Size.y};
    world->root().spawn<MeshRenderer>("pond", [](MeshBuilder& mesh) {
        mesh.addStrip({-30, 0}, {30, 0}, 60, 0.005f, {Color::hex(0x3080d0), Surface::Water});
    });
    spawnCart();
    WorldRenderer drawing, alone;
    const auto frame = [&] {
        drawing.drawWorld(Tall, std::nullopt);
        std::vector<glm::u8vec4> pixels(static_cast<std::size_t>(Size.x) * Size.y);
        glReadPixels(0, 0, Size.x, Size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    for (int still = 0; still < 4; ++still) frame();
    const std::vector<glm::u8vec4> before = frame();
    const gl::Texture* inCorner = drawing.portrait("crate color=#ff0000");
    ASSERT_NE(inCorner, nullptr);
    EXPECT_EQ(frame(), before);
    const auto colorsOf = [](const gl::Texture& texture) {
        return gl::Framebuffer(texture, gl::Texture::Format::Rgba).colors();
    };
    EXPECT_EQ(colorsOf(*inCorner), colorsOf(*alone.portrait("crate color=#ff0000")));
}

// What waits to come into view is built a frame or more before it does while the view moves, and
// only once; while the view is still, nothing is built that is not seen.
TEST_F(Rendering, WhatIsAboutToComeIntoAMovingViewIsBuiltAheadOnce) {
    Camera& camera = *Camera::main();
    camera.orthographicSize = 6;
    int builds = 0;
    // Just past the right edge of the view, which is 6 * 16 / 9 wide on each side.
    const Vec3 place = camera.right() * 12.f;
    auto& stall = world->root().spawn<MeshRenderer>("stall", [&](MeshBuilder& mesh) {
        ++builds;
        mesh.addBox(place, Vec3(1), Color::hex(0xc04040));
    });
    stall.waitsInside = Bounds::around(place, Vec3(1));
    const Vec3 start = camera.node().position;
    const auto frame = [&](float along) {
        camera.node().position = start + camera.right() * along;
        renderer.draw();
    };
    for (int still = 0; still < 3; ++still) frame(0);
    EXPECT_EQ(builds, 0) << "built while the view was still";
    frame(0.1f);
    EXPECT_EQ(builds, 1) << "not built ahead while the view moved";
    frame(2.f);
    frame(3.f);
    EXPECT_NE(drawnAt(place), glm::ivec4(Sunlit)) << "not shown once in view";
    EXPECT_EQ(builds, 1);
}

TEST_F(Rendering, ACoveredWorldIsNotDrawnButBuiltAFewMeshesAFrame) {
    Camera& camera = *Camera::main();
    constexpr int Stalls = 10;
    int builds = 0;
    for (int stall = 0; stall < Stalls; ++stall)
        world->root().spawn<MeshRenderer>("stall", [&, stall](MeshBuilder& mesh) {
            // Slow enough for a few to fill a frame's time for building.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ++builds;
            mesh.addBox(camera.right() * float(stall - Stalls / 2), Vec3(1), Color::hex(0xc04040));
        });
    camera.background = Color::hex(0x304050);
    camera.covered = true;
    EXPECT_EQ(drawnAt(Vec3(0)), glm::ivec4(0x30, 0x40, 0x50, 255));
    EXPECT_GT(builds, 0);
    EXPECT_LT(builds, Stalls) << "all built in one frame";
    EXPECT_EQ(camera.unbuilt, Stalls - builds);
    for (int frame = 0; frame < Stalls && camera.unbuilt > 0; ++frame) renderer.draw();
    EXPECT_EQ(camera.unbuilt, 0);

    camera.covered = false;
    EXPECT_NE(drawnAt(Vec3(0)), Sunlit) << "the stall in the middle is not shown";
    EXPECT_EQ(builds, Stalls);
}

// Of a band's squares, the area that triangles cover, where the band runs from -1 to 1 each way.
float areaOf(const std::vector<Vec2>& triangles) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 a = triangles[i + 1] - triangles[i], b = triangles[i + 2] - triangles[i];
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

// What moves is laid over the picture only in the squares of the band that it may reach, with a pixel to
// spare; the band shows the picture alone in the others, and the two never overlap.
TEST(StillCover, MarksTheSquaresWhatIsDrawnMayReachAndLeavesTheRestBare) {
    constexpr glm::ivec2 Band{64, 48};
    // A world unit is a pixel of the band.
    const Mat4 flat = glm::ortho(0.f, 64.f, 0.f, 48.f, -10.f, 10.f);
    const Mat4 seen = glm::perspective(1.f, 4.f / 3, 0.1f, 100.f);
    const float square = 4.f / 12;
    struct Case {
        const char* what;
        Bounds box;
        Mat4 toClip;
        float covered;
    };
    const Case cases[] = {
        {"inside one square", {{20, 5, 0}, {21, 6, 0}}, flat, square},
        {"a pixel from the next one", {{20, 5, 0}, {31.5f, 6, 0}}, flat, 2 * square},
        {"across three rows", {{2, 10, 0}, {3, 40, 0}}, flat, 3 * square},
        {"off the band", {{70, 5, 0}, {80, 6, 0}}, flat, 0},
        {"reaching behind the eye", {{-1, -1, -5}, {1, 1, 5}}, seen, 4},
    };
    for (const Case& one : cases) {
        StillPicture::Cover cover(Band);
        cover.include(one.box, one.toClip);
        EXPECT_NEAR(areaOf(cover.triangles(true)), one.covered, 1e-4f) << one.what;
        EXPECT_NEAR(areaOf(cover.triangles(false)), 4 - one.covered, 1e-4f) << one.what;
    }
}

TEST_F(Rendering, LeavesAndWaterTellWhereTheirFacesLieInPartsAndAllElseInItsBounds) {
    constexpr Color Water = Color::hex(0x3080d0);
    const GpuMesh river(buildMesh([](MeshBuilder& mesh) {
        mesh.addStrip({0, 0}, {300, 300}, 2, 0, {Water, Surface::Water});
        mesh.addStrip({0, 0}, {300, 300}, 2, 1, Color::hex(0x707070));
    }));
    const Mat4 all =
        glm::ortho(-400.f, 400.f, -400.f, 400.f, -400.f, 400.f) * glm::lookAt(Vec3(0, 1, 0), Vec3(0), Vec3(0, 0, 1));
    for (const auto layer : {GpuMesh::Layer::Water, GpuMesh::Layer::Solid}) {
        std::vector<Bounds> told;
        river.draw(layer, all, false, [&](const Bounds& part) { told.push_back(part); });
        ASSERT_FALSE(told.empty());
        const Bounds whole = river.boundsOf(layer);
        float area = 0;
        Bounds reached;
        for (const Bounds& part : told) {
            area += part.size().x * part.size().z;
            reached.include(part);
        }
        EXPECT_EQ(reached.min, whole.min);
        EXPECT_EQ(reached.max, whole.max);
        // The strip's parts cover a little of its bounds; a wall's bounds are told whole.
        if (layer == GpuMesh::Layer::Water)
            EXPECT_LT(area, whole.size().x * whole.size().z / 6);
        else
            EXPECT_EQ(told.size(), 1u);
    }
}

TEST_F(Rendering, AMissingModelIsLoggedOnceAndTheFrameIsStillDrawn) {
    world->root().spawn<MeshRenderer>("ghost", "ghost", Shadow::Blob);
    renderer.draw();
    EXPECT_EQ(drawnAt(Vec3(0)), Sunlit);
    EXPECT_EQ(log.count("no shape or model ghost"), 1);
}

// Icons at the largest size, nine of which fill a sheet of the atlas.
class UiAtlasing : public WidgetTest {
protected:
    struct Unhurried final : Pictures {
        bool hasTime() override { return true; }
        const gl::Texture* portrait(const std::string&) override { return nullptr; }
        const gl::Texture& picture(const Stage&, glm::ivec2) override { throw std::logic_error("no stages here"); }
    };

    // Shows that many icons that the atlas has never held, and gives the sheets that the frame drew
    // them from.
    std::set<const gl::Texture*> showNewIcons(int count) {
        if (shown) shown->node().destroy();
        frames(1);
        shown = b.box().width(1920).at(ui::anchor::TopLeft).cells(256, [&] {
            for (int i = 0; i < count; ++i)
                b.image("icon", 256).sprite({.glyph = "🍎", .tint = Color::hex(0x102030 + ++tints)});
        });
        frames(1);
        batch.collect(pictures);
        std::set<const gl::Texture*> sheets;
        std::size_t drawn = 0;
        for (const UiBatch::Run& run : batch.runs) {
            if (run.texture) sheets.insert(run.texture);
            drawn += run.count;
        }
        EXPECT_EQ(drawn, 6u * count) << "every icon is drawn";
        return sheets;
    }

    platform::Window window{{.size = {1920, 1080}, .offscreen = true}};
    Unhurried pictures;
    UiBatch batch;
    ui::Widget* shown = nullptr;
    int tints = 0;
};

TEST_F(UiAtlasing, TheAtlasHoldsWhatTheBusiestFrameNeedsHoweverLongTheGame) {
    std::set<const gl::Texture*> ever = showNewIcons(7);
    EXPECT_EQ(ever.size(), 1u);
    for (int frame = 0; frame < 20; ++frame) ever.merge(showNewIcons(7));
    EXPECT_EQ(ever.size(), 1u) << "a frame that fits on one sheet never needs a second";

    const std::set<const gl::Texture*> busiest = showNewIcons(12);
    EXPECT_EQ(busiest.size(), 2u);
    ever.insert(busiest.begin(), busiest.end());
    for (int frame = 0; frame < 20; ++frame) ever.merge(showNewIcons(12));
    EXPECT_EQ(ever.size(), 2u);
}

} // namespace
