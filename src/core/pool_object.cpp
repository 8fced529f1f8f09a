/*
 * Tracks whether an object is stored or out; PoolSystem keeps the free lists and runs both
 * transitions.
 */
#include "core/pool_object.h"

#include "core/pool_system.h"

namespace haulton {

void PoolObject::returnToPool() {
    PoolSystem::ReturnObject(*this);
}

void PoolObject::poolOut() {
    stored = false;
    if (setActiveAfterPoolOut) setActive(true);
}

void PoolObject::poolIn() {
    stored = true;
    setActive(false);
}

} // namespace haulton
