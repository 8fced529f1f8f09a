#pragma once

namespace haulton {

// The rules that trucks, draws and drivers keep. Throws engine::DataError.
void checkVehicleData();

} // namespace haulton
