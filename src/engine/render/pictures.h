#pragma once

#include "engine/base/math.h"

#include <string>

namespace engine {

class Stage;

namespace gl {
class Texture;
}

// The pictures of 3D things that the UI shows. They have premultiplied alpha, and their first row
// is the bottom one. Asking for one may draw it, but leaves OpenGL's state as it was.
class Pictures {
public:
    virtual ~Pictures() = default;

    // Whether this frame can afford one more new picture or icon; it always can the first. The rest
    // come in the next frames, while their page is still fading in.
    virtual bool hasTime() = 0;
    // Square; drawn once and kept while it is shown now and then. Null until there is time for it.
    virtual const gl::Texture* portrait(const std::string& model) = 0;
    // Drawn anew at every call, and good until the end of the frame.
    virtual const gl::Texture& picture(const Stage& stage, glm::ivec2 pixels) = 0;
};

} // namespace engine
