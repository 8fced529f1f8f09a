#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace ui {
class Image;
}

namespace haulton {

// The load of one car of a train, with the icon of its good floating over it.
class EventMissionCargo : public engine::Component {
public:
    explicit EventMissionCargo(engine::Node& iconContainer) : container(iconContainer) {}

    // Without an icon it keeps the one that it has.
    void enable(bool on, const engine::Sprite& goodsTexture = {});
    bool isLoaded() const { return node().isActiveSelf(); }

private:
    void onEnable() override;
    void onDisable() override;

    engine::Node& container;
    // Null until the car is first loaded.
    engine::Handle<engine::Node> plate;
    ui::Image* goodsIndicator = nullptr;
};

} // namespace haulton
