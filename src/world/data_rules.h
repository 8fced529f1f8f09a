#pragma once

namespace haulton {

// The rules of maps, buildings, their upgrades and logistics. Throws engine::DataError.
void checkWorldData();

} // namespace haulton
