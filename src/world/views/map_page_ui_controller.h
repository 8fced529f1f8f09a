#pragma once

#include "engine/scene/singleton.h"
#include "world/map_type.h"

namespace ui {
class Builder;
}

namespace haulton {

class MapPageUIBtn;

// The page on which the player travels between the maps.
class MapPageUIController : public engine::Singleton<MapPageUIController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated map page ui controller");

    void clicked(MapType map);
    void ui_clicked_close();
    // For the tutorial: travels to the second map, as its button would.
    void tutorial_toKansas() { clicked(MapType::Map2); }

    void build(ui::Builder& b);

private:
    void onCreate() override;
    void takeEvent_openPage();
    void takeEvent_closePage() { _opened = false; }

    std::vector<MapPageUIBtn*> list_btn;
    bool _opened = false;
};

} // namespace haulton
