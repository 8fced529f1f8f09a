#pragma once

#include "engine/scene/singleton.h"

namespace haulton {

// PENDING: the listing of the resource buildings.
class RssListingPopupController : public engine::Singleton<RssListingPopupController> {
public:
    void openPopup() {}
};

} // namespace haulton
