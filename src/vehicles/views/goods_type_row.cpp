/*
 * Creates a marker for each of six kinds of goods once, then shows a truck's selection by
 * switching markers on and off. reveal() adds a staggered fade and punch in the order of the
 * truck's own list. Without build() there are no markers to show.
 */
#include "vehicles/views/goods_type_row.h"

#include "engine/base/lists.h"
#include "engine/scene/tween.h"
#include "ui/ui_sprite_container.h"
#include "world/logistics_controller.h"

namespace haulton {

void GoodsTypeRow::build(ui::Builder& b) {
    using enum GoodsType;
    b.box().center().gap(theme::Margin).row([&] {
        for (const GoodsType goods : {Farm, Food, Drink, Material, Product, Currency})
            markers[goods] = b.box().center().gap(0).column([&] {
                b.image("img_goodsType").sprite(UISpriteContainer::Instance->getGoodsTypeIcon(goods));
                b.label("carries_" + engine::enumName(goods), style);
            });
    });
}

void GoodsTypeRow::show(VehicleType truck) {
    const auto& carried = LogisticsController::Instance->getSupportedGoodsType(truck);
    for (const auto& [goods, marker] : markers) marker->setActive(engine::contains(carried, goods));
}

void GoodsTypeRow::reveal(VehicleType truck) {
    // Ends punches left from an earlier reveal, which would otherwise go on scaling the markers.
    stopOwnTweens();
    show(truck);
    int step = 0;
    for (const GoodsType goods : LogisticsController::Instance->getSupportedGoodsType(truck)) {
        if (markers.contains(goods)) showGoodsType(*markers.at(goods), step);
        // Counts goods without a marker too, so each of them leaves a gap of one step.
        ++step;
    }
}

void GoodsTypeRow::showGoodsType(ui::Widget& marker, int step) {
    constexpr float StepSeconds = 0.3f;
    const float delay = static_cast<float>(step) * StepSeconds;
    marker.alpha = 0;
    // A punch that was cut short can leave the marker at an odd size.
    marker.node().scale = engine::Vec3(1);
    marker.fadeTo(1, StepSeconds).delay(delay);
    engine::punchScale(*this, marker.node(), engine::Vec3(0.2f), 0.4f).delay(delay);
}

} // namespace haulton
