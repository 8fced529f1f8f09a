#pragma once

#include "engine/scene/component.h"

namespace engine {

class Camera;

// A subtree that is no part of the world: it is seen only through its own camera, as a picture that
// the UI shows. Everything on it casts a real shadow.
class Stage : public Component {
public:
    // On a child node. At first it is a perspective camera with a clear background that looks at
    // the origin from the town's side, near enough for a truck to fill the picture.
    Camera& camera() const { return *ownCamera; }

private:
    void onCreate() override;

    Camera* ownCamera = nullptr;
};

} // namespace engine
