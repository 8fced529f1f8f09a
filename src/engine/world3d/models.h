#pragma once

#include "engine/world3d/geometry.h"

#include <string>
#include <vector>

// The models of data/models, whose format docs/models.md describes. Wherever a model is named,
// arguments may follow the name: "shed color=blue w=5".
namespace engine {

inline constexpr auto ModelFolder = "models";

// Reads every file, and throws DataError for the first unknown name or malformed line.
void checkModels();
// Whether it exists and takes these arguments.
bool hasModel(std::string_view model);
// For a file such as "models/trucks.json".
std::vector<std::string> modelsOfFile(std::string_view file);

// Found without building the mesh, and remembered.
Bounds modelBounds(std::string_view model);
// The box around each of its shapes, likewise.
const std::vector<Bounds>& modelShapeBounds(std::string_view model);

// A piece that its model marks as `loose`, such as a wheel.
struct LoosePiece {
    std::string model;
    Mat4 transform;
};
const std::vector<LoosePiece>& loosePieces(std::string_view model);

} // namespace engine
