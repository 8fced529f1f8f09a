#pragma once

#include "economy/product_type.h"
#include "world/views/building_indicator.h"

namespace engine {
class Animator;
}
namespace ui {
class Image;
}

namespace haulton {

// Shows a good over the warehouse for a moment, when its recipe has been unlocked.
class UnlockNewManufactureIndicator : public BuildingIndicator {
public:
    static constexpr auto PoolKey = "unlockManufactureIndicator";

    // None hides it.
    void setupIndicator(ProductType product);

private:
    void build(ui::Builder& b) override;
    void showVFX() { go_vfx->setActive(true); }
    void finishedAnimation() { setupIndicator(ProductType::None); }

    ui::Image* img_product = nullptr;
    engine::Node* go_vfx = nullptr;
    engine::Animator* animator = nullptr;
};

} // namespace haulton
