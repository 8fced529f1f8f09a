#pragma once

#include "engine/world3d/mesh_builder.h"

namespace engine {

// One line of a model, cut into its words. It points into the text it was made from.
struct ModelLine {
    // Throws ModelMistake.
    explicit ModelLine(std::string_view text);

    // A shape or another model.
    std::string_view name;
    std::optional<Shape> shape;
    std::string_view size, color, capColor;
    std::vector<std::pair<std::string_view, std::string_view>> arguments;

    std::string_view at, to, rx, ry, rz, turn, scale, sides, top, lean, n, nx, ny, nz, condition;
    bool mx = false, mz = false, loose = false;
    std::optional<Surface> surface;

private:
    void takeWord(std::string_view word);
    bool takeFlag(std::string_view word);
};

} // namespace engine
