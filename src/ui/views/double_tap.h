#pragma once

#include "engine/widgets/widget.h"

namespace haulton {

// For what appears under the finger and costs something: it lets the rest of a double tap go by.
inline void holdBackFromDoubleTap(ui::Widget& widget) {
    constexpr float DoubleTapSeconds = 0.35f;
    widget.interactive = false;
    widget.callAfter(DoubleTapSeconds, [&widget] { widget.interactive = true; });
}

} // namespace haulton
