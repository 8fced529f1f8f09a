#pragma once

namespace haulton {

// The rules of the player levels and of what they unlock. Throws engine::DataError.
void checkLevelData();

} // namespace haulton
