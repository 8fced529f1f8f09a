/*
 * Draws the world and then the UI over it, with layers made on first use, and can read the
 * finished frame back into a PNG.
 */
#include "engine/render/renderer.h"

#include "engine/render/ui_renderer.h"
#include "engine/render/world_renderer.h"
#include "engine/scene/engine.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

namespace engine {

struct Renderer::Layers {
    WorldRenderer world;
    UiRenderer ui;
};

Renderer::Renderer() = default;
// Defined here because the unique_ptr needs the complete Layers to delete it.
Renderer::~Renderer() = default;

Renderer::Layers& Renderer::ready() {
    if (!layers) layers = std::make_unique<Layers>();
    return *layers;
}

void Renderer::draw(std::optional<int> samples) {
    auto& [world, ui] = ready();
    world.drawWorld(screen().size, samples);
    ui.draw(world);
    // Comes after the UI, which is handed the world while it draws.
    world.endFrame();
}

void Renderer::savePng(const std::string& path, std::optional<int> samples) {
    ready().world.takeTime();
    draw(samples);
    const glm::ivec2 size = screen().size;
    std::vector<glm::u8vec4> read(static_cast<std::size_t>(size.x) * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, read.data());

    std::vector<glm::u8vec3> topDown;
    topDown.reserve(read.size());
    // OpenGL gives the bottom row first, so rows are copied from the last back; three rows of 2
    // start at 4, 2, 0. Alpha is dropped.
    for (auto row = read.end(); row != read.begin(); row -= size.x) topDown.insert(topDown.end(), row - size.x, row);
    if (!stbi_write_png(path.c_str(), size.x, size.y, 3, topDown.data(), 0))
        throw std::runtime_error(fmt::format("{0} cannot be written", path));
}

} // namespace engine
