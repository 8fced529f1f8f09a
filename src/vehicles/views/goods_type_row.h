#pragma once

#include "economy/product_type.h"
#include "engine/base/ordered_map.h"
#include "engine/widgets/builder.h"
#include "vehicles/vehicle_type.h"

namespace haulton {

// The kinds of goods that a type of truck carries, each as an icon above its name.
class GoodsTypeRow : public engine::Component {
public:
    explicit GoodsTypeRow(const ui::TextStyle& ofNames) : style(ofNames) {}

    void build(ui::Builder& b);
    void show(VehicleType truck);
    // Shows them one after the other.
    void reveal(VehicleType truck);

private:
    void showGoodsType(ui::Widget& marker, int step);

    ui::TextStyle style;
    engine::OrderedMap<GoodsType, ui::Widget*> markers;
};

} // namespace haulton
