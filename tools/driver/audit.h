#pragma once

namespace driver {

// Reads the running game's save and throws Failure at the first invariant that does not hold.
void audit();

} // namespace driver
