#pragma once

#include "engine/widgets/view.h"

namespace haulton {

// The game's name over the whole screen, shown from the first frame.
ui::View& showLoadingView(engine::Node& scene);

} // namespace haulton
