#pragma once

#include "engine/render/ui_batch.h"

namespace engine {

// Draws the canvas over whatever the bound framebuffer holds. It is not meant for a multisampled
// one: its shapes smooth their own edges.
class UiRenderer {
public:
    UiRenderer();

    void draw(Pictures& pictures);

private:
    UiBatch batch;
    gl::Buffer buffer;
    gl::Program plain, shaped;
};

} // namespace engine
