/*
 * Tests the same rules at the first decision and again on purchases and level changes, then
 * switches the node to match. What appears through a purchase may wait and play its effects; what
 * has to go, or has no purchase to wait for, is switched at once.
 */
#include "world/terrain/unlockable_object.h"

#include "core/game_controller.h"
#include "engine/world3d/animator.h"
#include "engine/world3d/particle_system.h"
#include "world/buildings_controller.h"

namespace haulton {

// Before the first decision, which may hide the node and so put off its first frame.
void UnlockableObject::onCreate() {
    addListeners();
}

void UnlockableObject::onStart() {
    decide();
}

void UnlockableObject::decide() {
    if (!std::exchange(decided, true)) checkShow(false);
}

void UnlockableObject::addListeners() {
    BuildingsController::OnBuildingBought.subscribe(this, [this](MapType map, BuildingType building) {
        if (map == rules.map && (building == rules.enableAtBuildingBought || building == rules.disableAtBuildingBought))
            checkShow(true);
    });
    if (rules.enableAtLv > 0 || rules.disableAtLv > 0)
        GameController::OnPlayerLvUp.subscribe(this, [this](int) { checkShow(false); });
}

bool UnlockableObject::isBought(BuildingType building) const {
    return building != BuildingType::None && BuildingsController::Instance->isBuildingBought(rules.map, building);
}

bool UnlockableObject::isDue() const {
    const int lv = GameController::Instance->playerLv();
    // None counts as not bought, which suits the disabling rule but needs its own test for the
    // enabling one. With levels 3 and 5 the object shows at 3 and 4, since disableAtLv itself is
    // left out.
    return (rules.enableAtBuildingBought == BuildingType::None || isBought(rules.enableAtBuildingBought)) &&
           !isBought(rules.disableAtBuildingBought) && lv >= rules.enableAtLv &&
           (rules.disableAtLv <= 0 || lv < rules.disableAtLv);
}

// The rules are tested again after the wait, since any of them may have changed meanwhile.
void UnlockableObject::checkShow(bool withAnimation) {
    if (rules.enableAtBuildingBought == BuildingType::None || !isDue()) return setActive(isDue());
    callAfter(withAnimation ? rules.delay : 0, [this, withAnimation] { reveal(withAnimation); });
}

void UnlockableObject::reveal(bool withAnimation) {
    const bool shown = isDue();
    // Switched separately, since a node below this one can be inactive while this one is active.
    if (go_root) go_root->setActive(shown);
    setActive(shown);
    if (!shown || !withAnimation) return;
    if (animator) animator->setTrigger("build");
    if (vfx_appearanceChange) vfx_appearanceChange->play();
}

} // namespace haulton
