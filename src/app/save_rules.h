#pragma once

namespace haulton {

// Reads every record of the open save, and throws std::runtime_error at the first that the game could
// not be played with. What the controllers put right as they load, such as a listed record that is
// gone or a model that has left the catalogue, is no fault here.
void checkSave();

} // namespace haulton
