#pragma once

#include "engine/render/gpu_mesh.h"
#include "engine/world3d/mesh_renderer.h"

namespace engine {

class ParticleSystem;

// From the left of the town's camera, and a little in front of the houses.
inline const Vec3 ToSun = glm::normalize(Vec3(-0.46f, 0.74f, 0.49f));

// All that one picture is made of.
struct SceneView {
    struct Item {
        std::shared_ptr<const GpuMesh> mesh;
        Mat4 toWorld{1};
        Shadow shadow = Shadow::Cast;
        Material material;
        // It has not moved for a while, such as a train at its platform.
        bool settled = false;
    };

    Mat4 viewProjection{1};
    // The camera's axes.
    Vec3 right{0}, up{0}, forward{0};
    bool orthographic = true;
    Color background;
    float seconds = 0;
    std::vector<Item> items;
    std::vector<const ParticleSystem*> effects;
};

// Tells OpenGL which side of a face is its outside, which a mirroring matrix swaps.
void setWindingFor(const Mat4& toWorld);

} // namespace engine
