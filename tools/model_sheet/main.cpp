// Draws models side by side into a PNG, as the town's camera sees them, and lists them in reading order.
#include "app/build_settings.h"
#include "engine/assets/data_folder.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/world3d/camera.h"
#include "engine/world3d/mesh_builder.h"
#include "engine/world3d/mesh_renderer.h"
#include "engine/world3d/models.h"
#include "platform/desktop/window.h"

#include <CLI/CLI.hpp>

namespace {

using namespace engine;

// Space added to a cell in each direction, in world units.
constexpr float Gap = 0.6f;

struct Options {
    std::vector<std::string> subjects;
    std::string output = "sheet.png";
    std::string dataFolder = haulton::build::resourceFolder("data");
    int width = 1600;
    float turn = 0;
};

struct Figure {
    std::string model;
    // Its extent on the sheet, around its origin.
    Bounds seen;
};

// Replaces each file among the subjects by the models in it and keeps the order given.
std::vector<std::string> modelsNamedBy(const std::vector<std::string>& subjects) {
    std::vector<std::string> models;
    for (const std::string& subject : subjects) {
        if (!subject.ends_with(".json")) {
            models.push_back(subject);
            continue;
        }
        // Keeps just the file's name, since the file is looked up in ModelFolder:
        // "some/path/shops.json" becomes "shops.json". Without a slash, rfind gives npos, and
        // adding 1 wraps to 0, which keeps the whole.
        const std::string file = subject.substr(subject.rfind('/') + 1);
        std::ranges::copy(modelsOfFile(fmt::format("{0}/{1}", ModelFolder, file)), std::back_inserter(models));
    }
    return models;
}

// Builds the turned mesh once to see how much of the sheet it covers, by projecting each point
// onto the camera's right and up directions. The camera must have its rotation by then.
Figure measure(const std::string& model, const Camera& camera, float turn) {
    MeshBuilder builder;
    builder.addModel(model, placement(Vec3(0), turn));
    Figure figure{model, Bounds::around(Vec3(0), Vec3(0))};
    for (Vec3 point : builder.mesh.points)
        figure.seen.include({glm::dot(point, camera.right()), glm::dot(point, camera.up()), 0});
    // These are the model's own dimensions, without the turn that went into the extent.
    const Vec3 size = modelBounds(model).size();
    fmt::print("{0}: {1:.1f} x {2:.1f} x {3:.1f}, {4} triangles\n", model, size.x, size.y, size.z,
               builder.mesh.points.size() - 2 * builder.mesh.faces.size());
    return figure;
}

// Returns the size of the sheet in world units.
Vec2 layOut(const std::vector<Figure>& figures, Camera& camera, Node& root, float turn) {
    Vec2 cell(0);
    // All cells are alike, as wide as the widest figure and as high as the highest, plus the gap.
    for (const Figure& figure : figures) cell = glm::max(cell, Vec2(figure.seen.size()) + Gap);
    const auto count = static_cast<float>(figures.size());
    // Aims at a sheet one and a half times as wide as high. Ten square cells give the root of 15,
    // 3.87, so 4 columns and 3 rows. A single model would get 2 columns, which the count cuts to
    // 1.
    const float columns = std::min(count, std::ceil(std::sqrt(count * 1.5f * cell.y / cell.x)));
    const Vec2 sheet = cell * Vec2(columns, std::ceil(count / columns));

    for (float index = 0; const Figure& figure : figures) {
        // The middle of the cell, filled row by row: with 4 columns, index 5 is column 1 in row 1.
        const Vec2 fromTopLeft = cell * (Vec2(std::fmod(index, columns), std::floor(index / columns)) + 0.5f);
        // Moves the origin to the sheet's middle and flips y, as rows count downwards and the
        // camera's up does not. Taking off the figure's centre puts its outline, not its origin,
        // in the middle of the cell.
        const Vec2 at = (fromTopLeft - sheet / 2.f) * Vec2(1, -1) - Vec2(figure.seen.center());
        const Vec3 inView = camera.right() * at.x + camera.up() * at.y;
        Node& node = root.spawn<MeshRenderer>(figure.model, figure.model).node();
        // Slides the place along the line of sight to height 0. With parallel projection this does
        // not move it in the picture. It needs a camera that looks up or down, or forward().y
        // would be 0.
        node.position = inView - camera.forward() * (inView.y / camera.forward().y);
        // Raises a model that reaches below its origin: with a lowest point of -0.5 it is put at
        // 0.5.
        node.position.y = std::max(0.f, -modelBounds(figure.model).min.y);
        node.rotation = eulerRotation({0, turn, 0});
        ++index;
    }
    // Twice the sheet's diagonal, so the ground extends well past the models on all sides.
    const float reach = 2 * glm::length(sheet);
    root.spawn<MeshRenderer>("ground", [reach](MeshBuilder& builder) {
        builder.addStrip({-reach, 0}, {reach, 0}, 2 * reach, 0, builder.color("grass"));
    });
    // Half the visible height; the width follows from the picture's proportions, which drawSheet
    // takes from the same sheet.
    camera.orthographicSize = sheet.y / 2;
    return sheet;
}

void drawSheet(const Options& options) {
    VirtualClock clock{DateTime()};
    DataFolder data(options.dataFolder);
    Engine world({.clock = clock, .data = data});
    checkModels();

    auto& camera = world.root().spawn<Camera>("camera");
    // Must come before measure and layOut, which both work with the camera's directions.
    camera.node().rotation = eulerRotation(Camera::TownAngles);
    std::vector<Figure> figures;
    for (const std::string& model : modelsNamedBy(options.subjects))
        figures.push_back(measure(model, camera, options.turn));
    if (figures.empty()) throw std::runtime_error("there are no models to draw");
    const Vec2 sheet = layOut(figures, camera, world.root(), options.turn);

    // Known only after the layout. The longer side gets the width asked for: a sheet of 12 x 9
    // units at 1600 becomes 1600 x 1200 pixels.
    world.screen.size = sheet / std::max(sheet.x, sheet.y) * static_cast<float>(options.width);
    const platform::Window window({.size = world.screen.size, .offscreen = true});
    Renderer().savePng(options.output);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws models in a grid.");
    app.add_option("models", options.subjects, "Models, such as \"shed color=blue\", or files of models")->required();
    app.add_option("-o,--output", options.output, "The PNG file to write")->capture_default_str();
    app.add_option("--data", options.dataFolder, "The data folder");
    app.add_option("--width", options.width, "The longer side, in pixels")
        ->check(CLI::Range(64, 4096))
        ->capture_default_str();
    app.add_option("--turn", options.turn, "Degrees to turn each model by");
    // Leaves main on bad options or --help, before any of the drawing starts.
    CLI11_PARSE(app, argc, argv);
    try {
        drawSheet(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{0}\n", error.what());
        return 1;
    }
}
