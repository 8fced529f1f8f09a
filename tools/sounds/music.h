#pragma once

#include "track.h"

namespace sounds {

// The city's calm loop: eight bars three times over, first bare and then under two tunes.
Track cityMusic();

} // namespace sounds
