#pragma once

#include "core/pool_object.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/singleton.h"

#include <deque>

namespace haulton {

struct PoolProfile {
    std::string ID;
    // Builds one instance on an inactive node that has its PoolObject already.
    std::function<void(engine::Node&)> templateObject;
    int amount = 0; // made in advance
};

struct PoolSystemProfile {
    bool instantiateWhenLack = true;
    bool logLackGen = false;
};

// Keeps the objects that come and go, such as trucks and indicators, in free lists and hands them
// out oldest first. Each folder adds its own pools when the game scene is put together.
class PoolSystem : public engine::Singleton<PoolSystem> {
public:
    static constexpr engine::SecondCopy IfDuplicated{"More than 1 PoolSystem. Destroy."};

    explicit PoolSystem(PoolSystemProfile settings = {}) : profile(settings) {}

    // A second profile with the same ID adds its instances to the first one's pool.
    void addPool(const PoolProfile& poolProfile);
    static bool HasPool(const std::string& ID) { return Instance->pools.contains(ID); }

    // Null when there is no such pool, it is empty and may not grow, or its objects have no T.
    template <class T> static T* GetObject(const std::string& ID, bool errorLog = true) {
        PoolObject* first = Instance->firstFree(ID, errorLog);
        T* component = first ? first->node().get<T>() : nullptr;
        if (component) Instance->handOut(*first);
        return component;
    }
    static void ReturnObject(PoolObject& obj);
    static void ReturnAllOutObjects();

private:
    struct Pool {
        PoolProfile profile;
        std::deque<engine::Handle<PoolObject>> instances; // the free ones
    };

    PoolObject* firstFree(const std::string& ID, bool errorLog);
    void handOut(PoolObject& obj);
    void store(PoolObject& obj);
    void generateInstance(const PoolProfile& poolProfile);

    PoolSystemProfile profile;
    engine::OrderedMap<std::string, Pool> pools;
    std::vector<engine::Handle<PoolObject>> _outObjects;
};

} // namespace haulton
