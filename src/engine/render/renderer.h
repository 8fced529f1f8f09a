#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

// Draws the running engine's frame into the current OpenGL context, which must outlive it. Engines
// may come and go meanwhile. Nothing is set up before the first frame is drawn.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // The world, then the UI, at the size of the engine's screen. The samples for each pixel of the
    // world are the usual number unless given, and at most what the device can do.
    void draw(std::optional<int> samples = {});
    // Draws the frame and writes it to a file. Throws std::runtime_error if that fails.
    void savePng(const std::string& path, std::optional<int> samples = {});

private:
    struct Layers;
    Layers& ready();

    std::unique_ptr<Layers> layers;
};

} // namespace engine
