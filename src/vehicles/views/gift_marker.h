#pragma once

#include "engine/scene/component.h"

namespace haulton {

// A bubble that bobs over the gift truck or the ad truck for as long as its node is active. A tap on
// it is one on the truck.
class GiftMarker : public engine::Component {
public:
    explicit GiftMarker(bool needsAd) : ad(needsAd) {}

private:
    void onEnable() override;
    void onDisable() override;
    void build();
    void selectTruck();

    const bool ad;
    engine::Handle<engine::Node> bubble;
};

} // namespace haulton
