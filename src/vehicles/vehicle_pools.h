#pragma once

namespace haulton {

// One pool for each truck model, each decor car, the gift truck and the ad truck. They begin empty.
void addVehiclePools();

} // namespace haulton
