#pragma once

#include "engine/scene/component.h"

namespace haulton {

// PENDING: the card of one track in the train station's popup.
class EventMissionSet : public engine::Component {
public:
    static inline engine::Event<> OnEventMissionClosed;
};

} // namespace haulton
