// Draws sample screens with every widget over a few models, each into a PNG.
#include "app/build_settings.h"
#include "engine/assets/data_folder.h"
#include "engine/assets/localization.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/widgets/view.h"
#include "engine/world3d/camera.h"
#include "engine/world3d/mesh_renderer.h"
#include "exhibits.h"
#include "platform/desktop/window.h"

#include <CLI/CLI.hpp>

namespace {

using namespace engine;

// Sets up 25 buildings, 10 units apart, with the two models alternating like a chessboard. The
// remainder of a negative odd sum is -1, which still counts as true, so the pattern holds on both
// sides of zero.
void buildVillage(Node& root) {
    root.spawn<Camera>("camera").node().rotation = eulerRotation(Camera::TownAngles);
    for (int x = -2; x <= 2; ++x)
        for (int z = -2; z <= 2; ++z)
            root.spawn<MeshRenderer>("building", (x + z) % 2 ? "Residence_2_cottage" : "Bakery").node().position =
                Vec3(x, 0, z) * 10.f;
}

// One world, window and renderer serve all exhibits in turn.
void drawExhibits(const std::string& prefix, glm::ivec2 size, int language) {
    VirtualClock clock{DateTime()};
    DataFolder data(haulton::build::resourceFolder("data"));
    Engine world({.clock = clock, .data = data, .screen = {.size = size}});
    // Chosen before any view is built, so the texts are in this language from the start.
    Localization::select(language);
    buildVillage(world.root());
    const platform::Window window({.size = size, .offscreen = true});
    Renderer renderer;
    for (const auto& [name, build] : exhibits()) {
        ui::View& view = ui::View::create(world.root(), name, ui::Layer::Pages, build);
        view.show(true);
        // Lets the world take in the new view before the picture is drawn.
        world.step();
        renderer.savePng(prefix + name + ".png");
        view.node().destroy();
        // Another step after the removal, so that the next picture starts without this view.
        world.step();
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string prefix = "gallery-";
    glm::ivec2 size(1920, 1080);
    int language = 0;
    CLI::App app("Draws the widget kit.");
    app.add_option("prefix", prefix, "What the files' paths begin with")->capture_default_str();
    app.add_option("--width", size.x)->check(CLI::Range(64, 4096))->capture_default_str();
    app.add_option("--height", size.y)->check(CLI::Range(64, 4096))->capture_default_str();
    app.add_option("--language", language, "A row of languages.json, from 0");
    // Returns from main by itself on a bad option or on --help; the 1 below is for failures while
    // drawing.
    CLI11_PARSE(app, argc, argv);
    try {
        drawExhibits(prefix, size, language);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{0}\n", error.what());
        return 1;
    }
}
