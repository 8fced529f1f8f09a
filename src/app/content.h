#pragma once

namespace haulton {

// Reads all of the data folder and checks its rules, so that a mistake stops the game before the
// save is opened. Throws engine::DataError.
void checkContent();

} // namespace haulton
