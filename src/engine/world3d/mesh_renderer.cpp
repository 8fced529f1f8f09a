#include "engine/world3d/mesh_renderer.h"

#include "engine/world3d/mesh_builder.h"
#include "engine/world3d/models.h"
#include "engine/world3d/roster.h"

#include <map>

namespace engine {
namespace {

// By model, and by whether its loose pieces are included.
RunLocal<std::map<std::pair<std::string, bool>, std::shared_ptr<const MeshRecipe>>> modelRecipes;

// A mirrored piece is only mirrored in place, so that the two wheels of an axle turn the same way.
void place(Node& node, const Mat4& transform) {
    glm::mat3 axes(transform);
    node.position = transform[3];
    node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    if (glm::determinant(axes) < 0) node.scale[axes[0].x < 0 ? 0 : 2] *= -1;
    for (int axis = 0; axis < 3; ++axis) axes[axis] /= node.scale[axis];
    node.rotation = glm::quat_cast(axes);
}

} // namespace

MeshRenderer::MeshRenderer(MeshRecipe recipe, Shadow kind)
    : shadow(kind), source(std::make_shared<const MeshRecipe>(std::move(recipe))) {}

void MeshRenderer::onCreate() {
    Roster<MeshRenderer>::join(*this);
}

// Whatever it did while it was hidden, such as a vehicle back in its pool, was not seen.
void MeshRenderer::onEnable() {
    rest = {};
}

void MeshRenderer::setModel(std::string modelName) {
    shown = std::move(modelName);
    source = nullptr;
    withLoosePieces = true;
}

std::vector<Node*> MeshRenderer::detachLoosePieces() {
    std::vector<Node*> pieces;
    if (shown.empty() || !std::exchange(withLoosePieces, false)) return pieces;
    source = nullptr;
    for (const auto& [piece, transform] : loosePieces(shown)) {
        Node& child = node().spawn<MeshRenderer>(piece.substr(0, piece.find(' ')), piece, Shadow::None).node();
        place(child, transform);
        pieces.push_back(&child);
    }
    return pieces;
}

const std::shared_ptr<const MeshRecipe>& MeshRenderer::recipe() {
    if (source || shown.empty()) return source;
    auto& shared = (*modelRecipes)[{shown, withLoosePieces}];
    if (!shared) {
        const auto loose = withLoosePieces ? LoosePieces::Included : LoosePieces::LeftOut;
        shared = std::make_shared<const MeshRecipe>(
            [model = shown, loose](MeshBuilder& builder) { builder.addModel(model, Mat4(1), loose); });
    }
    return source = shared;
}

} // namespace engine
