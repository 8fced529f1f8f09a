#pragma once

#include "engine/scene/component.h"

namespace haulton {

// Components that switch their node, or others, on and off by themselves.

class PoolObject;

// Switches these on when it is created.
class AutoActive : public engine::Component {
public:
    explicit AutoActive(std::vector<engine::Node*> nodes) : list_go(std::move(nodes)) {}

private:
    void onCreate() override;

    std::vector<engine::Node*> list_go;
};

class AutoDestroy : public engine::Component {
public:
    explicit AutoDestroy(float seconds = 0) : lifeTime(seconds) {}

private:
    void onCreate() override;

    float lifeTime;
};

// Switches its node off that long after each time it is switched on.
class AutoDisable : public engine::Component {
public:
    explicit AutoDisable(float seconds = 0) : lifeTime(seconds) {}

    void disable();

private:
    void onEnable() override { callAfter(lifeTime, &AutoDisable::disable); }

    float lifeTime;
};

// Gives a pooled object back that long after each time it is handed out.
class AutoReturnToPool : public engine::Component {
public:
    explicit AutoReturnToPool(PoolObject& pooled, float seconds = 0) : poolObject(pooled), delay(seconds) {}

private:
    void onCreate() override;
    void giveBack();

    PoolObject& poolObject;
    float delay;
};

} // namespace haulton
