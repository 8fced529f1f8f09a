/*
 * The stages of a vehicle's round trip, from waiting to its end.
 */
#pragma once

#include "engine/base/enum.h"

namespace haulton {

ENGINE_ENUM(VehicleActionState, Idle, WaitForStart, Moving, DoingJob, EndJourney);

} // namespace haulton
