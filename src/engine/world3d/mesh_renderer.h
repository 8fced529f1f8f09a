#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/world3d/geometry.h"

namespace engine {

class MeshBuilder;

// Adds a mesh's faces to a builder. It runs when the mesh is first drawn, which may be never.
using MeshRecipe = std::function<void(MeshBuilder&)>;

enum class Shadow {
    Cast, // a real one, for what stands still: whenever it moves, all shadows are drawn anew
    Blob, // a soft patch on the ground, for what drives about
    None,
};

// How the faces marked as swaying or as water move.
struct Material {
    struct Sway {
        float windStrength = 0.25f;
        // Added to a point's height before the wind takes hold: what is lower hardly moves.
        float yModifier = -2;
        bool operator==(const Sway&) const = default;
    } sway;
    struct Waves {
        Vec3 windStrength{0.03f, 0, 0.03f};
        Vec3 windFrequency{2, 0, 0};
        Vec3 sync{0.1f};
        float windNoise = 0.35f;
    } waves;
};

// Shows a model or a generated mesh at its node. Renderers of the same model share one mesh; a big
// generated one is drawn only where it is in view, so a map's scenery is best merged into one.
class MeshRenderer : public Component {
public:
    explicit MeshRenderer(std::string modelName, Shadow kind = Shadow::Cast)
        : shadow(kind), shown(std::move(modelName)) {}
    explicit MeshRenderer(MeshRecipe recipe, Shadow kind = Shadow::Cast);

    Shadow shadow;
    Material material;
    // A box in the node's space around all that the mesh covers or shades. With one, the mesh is not
    // built until the box first comes into view.
    std::optional<Bounds> waitsInside;
    // Where the renderer last saw it in the world, and since when, in the engine's seconds. The place
    // is a fingerprint of the world matrix: two places that share one cost a picture, never a frame.
    struct Rest {
        std::size_t place = 0;
        double since = 0;
    } rest;

    // Empty for a generated mesh, or to show nothing.
    const std::string& model() const { return shown; }
    void setModel(std::string modelName);
    // Gives each loose piece of the model a child node, named after the piece, so that it can turn.
    std::vector<Node*> detachLoosePieces();

    // The same object for as long as the mesh stays the same; null when there is none.
    const std::shared_ptr<const MeshRecipe>& recipe();

private:
    void onCreate() override;
    void onEnable() override;

    std::string shown;
    std::shared_ptr<const MeshRecipe> source;
    bool withLoosePieces = true;
};

} // namespace engine
