/*
 * Runs the cycle of pooled objects: addPool fills a pool, GetObject takes the front of its free
 * list through firstFree and handOut, and ReturnObject puts the object at the back through store.
 * Objects that are out are listed in _outObjects, which lets ReturnAllOutObjects find them.
 */
#include "core/pool_system.h"

namespace haulton {

void PoolSystem::addPool(const PoolProfile& poolProfile) {
    if (!pools.contains(poolProfile.ID)) pools.set(poolProfile.ID, {poolProfile, {}});
    for (int i = 0; i < poolProfile.amount; ++i) generateInstance(poolProfile);
}

void PoolSystem::generateInstance(const PoolProfile& poolProfile) {
    auto& obj = node().addChild(poolProfile.ID, false).add<PoolObject>();
    obj.ID = poolProfile.ID;
    poolProfile.templateObject(obj.node());
    store(obj);
    // Like an instance laid out in advance: free, but never given back yet.
    obj.stored = false;
}

PoolObject* PoolSystem::firstFree(const std::string& ID, bool errorLog) {
    Pool* pool = pools.find(ID);
    if (!pool) {
        engine::log::error("No key found: {0}", ID);
        return nullptr;
    }
    // Objects that were destroyed leave null handles behind, and these must go before the front
    // one is used.
    std::erase(pool->instances, nullptr);
    if (pool->instances.empty()) {
        if (!profile.instantiateWhenLack) {
            engine::log::write(errorLog ? engine::log::Level::Error : engine::log::Level::Warning,
                               "Not enough obj in pool: " + ID);
            return nullptr;
        }
        // Ends in store, which appends to this same pool, so there is a front to return below.
        generateInstance(pool->profile);
        if (profile.logLackGen) engine::log::warning("Not enough obj in pool: {0}. Instantiate now.", ID);
    }
    return pool->instances.front().get();
}

void PoolSystem::handOut(PoolObject& obj) {
    _outObjects.emplace_back(obj);
    // Takes off the front entry without looking, so obj must be the one that firstFree has just
    // given.
    pools.at(obj.ID).instances.pop_front();
    obj.poolOut();
    engine::run(obj.outAction);
}

void PoolSystem::store(PoolObject& obj) {
    obj.poolIn();
    obj.node().setParent(node());
    obj.node().position = {};
    if (Pool* pool = pools.find(obj.ID))
        pool->instances.emplace_back(obj);
    else
        engine::log::error("Pool key not found: {0}", obj.ID);
    std::erase(_outObjects, &obj);
}

void PoolSystem::ReturnObject(PoolObject& obj) {
    if (obj.inPool()) return;
    Instance->store(obj);
    engine::run(obj.inAction);
}

void PoolSystem::ReturnAllOutObjects() {
    // Works on a copy, since each return erases from _outObjects. The newest goes back first.
    const auto out = Instance->_outObjects;
    for (auto obj = out.rbegin(); obj != out.rend(); ++obj) {
        if (*obj)
            ReturnObject(**obj);
        else
            engine::log::info("Object is destroyed already, cannot be returned to pool.");
    }
}

} // namespace haulton
