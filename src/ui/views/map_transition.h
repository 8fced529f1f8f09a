#pragma once

#include "engine/widgets/builder.h"
#include "world/map_type.h"

namespace haulton {

// The curtain that hides a change of map: a truck on its way there.
class MapTransition : public engine::Component {
public:
    void build(ui::Builder& b);

private:
    void onCreate() override;
    void setOff();

    MapType destination = MapType::Common;
    ui::View* view = nullptr;
    ui::Text* tmp_destination = nullptr;
    engine::Node* truck = nullptr;
};

} // namespace haulton
