#pragma once

#include "engine/widgets/builder.h"
#include "world/map_type.h"

namespace haulton {

// The card of one map: its postcard, and whether the player is there, may go there or must wait.
class MapPageUIBtn : public engine::Component {
public:
    explicit MapPageUIBtn(MapType map) : mapType(map) {}

    void build(ui::Builder& b);
    void updateBtn();

private:
    void ui_clicked();

    MapType mapType;
    ui::Button* uiButton = nullptr;
    ui::Image* img_btn = nullptr;
    ui::Text* tmp_unlockBy = nullptr;
    engine::Node *go_currentPosition = nullptr, *go_travel = nullptr, *go_locked = nullptr;
};

} // namespace haulton
