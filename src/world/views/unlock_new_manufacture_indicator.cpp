/*
 * Plays a pop-up of three seconds for a good. setupIndicator sets the icon and triggers the
 * animation, whose pose lifts and scales the root. Its first cue lights the sunburst once the good
 * is up, and its last calls setupIndicator with None, which hides everything again.
 */
#include "world/views/unlock_new_manufacture_indicator.h"

#include "economy/products_controller.h"
#include "engine/scene/ease.h"
#include "engine/widgets/builder.h"
#include "engine/world3d/animator.h"

namespace haulton {
namespace {

constexpr float Seconds = 3;
// The shares of that time in which the good rises out of the roof, and in which it sinks back.
constexpr float Rising = 0.18f, Sinking = 0.1f;
// High enough to clear the warehouse's own bubble.
constexpr float Rise = 130;

void pose(engine::Node& shown, float t) {
    // t runs from 0 to 1, and the smallest of the three values counts. At t = 0.09 the rise is
    // half done (0.09 / 0.18), at 0.95 the sinking is (0.05 / 0.1), and in between the cap of 1
    // holds. OutBack overshoots a little on the way.
    const float up = engine::applyEase(engine::Ease::OutBack, std::min({t / Rising, (1 - t) / Sinking, 1.f}));
    shown.position.y = -Rise * up;
    shown.scale = engine::Vec3(std::max(up, 0.01f));
}

} // namespace

void UnlockNewManufactureIndicator::build(ui::Builder& b) {
    go_root = b.box().gap(0).column([&] {
        b.box().hug().stack([&] {
            go_vfx = b.sunburst(2.5f * theme::IconLarge);
            img_product = b.image("img_product", theme::IconLarge);
        });
        b.label("newRecipe", theme::Floating);
    });
    animator = &node().add<engine::Animator>();
    animator->define("unlock",
                     {.seconds = Seconds,
                      .pose = [this](float t) { pose(*go_root, t); },
                      .cues = {{Seconds * Rising, [this] { showVFX(); }}, {Seconds, [this] { finishedAnimation(); }}}});
}

void UnlockNewManufactureIndicator::setupIndicator(ProductType product) {
    engine::log::info("BP - setup unlocked indicator prodcut: {0}", product);
    ensureBuilt();
    go_root->setActive(product != ProductType::None);
    if (product == ProductType::None) return;
    node().setParent(*node().parent());
    img_product->setSprite(ProductsController::Instance->getProductProfile(product)->icon);
    // The end of a run hides the root but leaves the sunburst on, so it is put out here until the
    // cue lights it.
    go_vfx->setActive(false);
    animator->setTrigger("unlock");
}

} // namespace haulton
