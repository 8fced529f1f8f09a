#pragma once

#include "engine/assets/sprite.h"
#include "engine/base/record.h"

namespace haulton {

// How an offer is advertised.
struct PromotionUIProfile {
    static constexpr auto File = "offer_looks.json";

    std::string productID;
    std::string title; // a text key
    engine::Sprite spr_thumbnailIcon, spr_banner;
    ENGINE_FIELDS(productID, title, spr_thumbnailIcon, spr_banner)
};

} // namespace haulton
