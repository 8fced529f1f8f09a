#pragma once

#include "engine/base/enum.h"

namespace haulton {

// Why a link was not accepted. None: not at this moment.
ENGINE_ENUM(DeepLinkInvalidReason, None, InvalidPrefix, AlreadyUsed, NoLink);

// What the player is told of a claim that gave no truck.
ENGINE_ENUM(DeepLinkFailReason, ServerError, NoInternetConnection, Invalid, TimeOut, Unavailable, Used);

} // namespace haulton
