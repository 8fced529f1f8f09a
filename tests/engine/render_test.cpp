#include "app/build_settings.h"
#include "engine/assets/data_folder.h"
#include "engine/render/renderer.h"
#include "engine/render/world_renderer.h"
#include "engine/scene/engine.h"
#include "engine/world3d/camera.h"
#include "engine/world3d/stage.h"
#include "platform/desktop/window.h"
#include "support/log_capture.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

namespace {

using namespace engine;

constexpr glm::ivec2 Size{320, 180};
constexpr Color Lawn = Color::hex(0x80c060);
constexpr glm::ivec4 Sunlit{0x80, 0xc0, 0x60, 255};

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

TEST_F(Rendering, AMissingModelIsLoggedOnceAndTheFrameIsStillDrawn) {
    world->root().spawn<MeshRenderer>("ghost", "ghost", Shadow::Blob);
    renderer.draw();
    EXPECT_EQ(drawnAt(Vec3(0)), Sunlit);
    EXPECT_EQ(log.count("no shape or model ghost"), 1);
}

} // namespace
