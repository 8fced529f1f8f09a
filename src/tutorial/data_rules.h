#pragma once

namespace haulton {

// Throws engine::DataError for a script that a player could not follow to its end.
void checkTutorialData();

} // namespace haulton
