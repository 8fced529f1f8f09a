#pragma once

#include <memory>
#include <string>

namespace engine {

// Draws the running engine's frame into the current OpenGL context, which must outlive it. Engines
// may come and go meanwhile. Nothing is set up before the first frame is drawn.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // The world, then the UI, at the size of the engine's screen.
    void draw();
    // Draws the frame and writes it to a file. Throws std::runtime_error if that fails.
    void savePng(const std::string& path);

private:
    struct Layers;
    std::unique_ptr<Layers> layers;
};

} // namespace engine
