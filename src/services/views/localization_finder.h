#pragma once

#include "engine/scene/component.h"

namespace haulton {

// A translator's aid. It searches all that lies under its node, shown or not; a page that has never
// been opened is not built yet, and has nothing to find.
class LocalizationFinder : public engine::Component {
public:
    // Lists in l_go, and logs, the texts that have no key and so do not follow the language.
    void findRef();

    std::vector<engine::Handle<engine::Node>> l_go;
};

} // namespace haulton
