#include "core/effects/lifetimes.h"

#include "core/pool_object.h"

namespace haulton {

void AutoActive::onCreate() {
    for (engine::Node* other : list_go) other->setActive(true);
}

void AutoDestroy::onCreate() {
    callAfter(lifeTime, [this] { node().destroy(); });
}

void AutoDisable::disable() {
    cancelCall(&AutoDisable::disable);
    setActive(false);
}

// Each handing out replaces the pending call, so the timer of an earlier use cannot end a later one.
void AutoReturnToPool::onCreate() {
    poolObject.outAction = [this] { callAfter(delay, &AutoReturnToPool::giveBack); };
}

void AutoReturnToPool::giveBack() {
    poolObject.returnToPool();
}

} // namespace haulton
