#pragma once

#include "engine/base/enum.h"

namespace haulton {

// The machines of the factory.
ENGINE_ENUM(ManufactureType, None, Freezer_1, Shaper_1, FastFooder_1, Wooder_1, FriedMachine_1, Blender_1, Oven_1,
            Pan_1, FermentationMachine_1, SewingMachine_1, SussageMachine_1, MeatMachine_1, CanMachine_1,
            CottenMachine_1, Mill_1);

} // namespace haulton
