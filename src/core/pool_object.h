#pragma once

#include "engine/scene/component.h"

#include <string>

namespace haulton {

// On the root of everything that comes from a pool.
class PoolObject : public engine::Component {
public:
    std::string ID;
    bool setActiveAfterPoolOut = true;
    engine::Action outAction; // after it was handed out
    engine::Action inAction;  // after it was given back

    bool inPool() const { return stored; }
    // Does nothing when it is back already.
    void returnToPool();

private:
    friend class PoolSystem;

    void poolOut();
    void poolIn();

    bool stored = false;
};

} // namespace haulton
