/*
 * Builds the loading screen on the System layer, sets it to block input, shows it and returns it,
 * so that the caller can go on using it.
 */
#include "core/views/loading_view.h"

#include "engine/widgets/builder.h"

namespace haulton {

ui::View& showLoadingView(engine::Node& scene) {
    ui::View& view = ui::View::create(scene, "view_loading", ui::Layer::System, [](ui::Builder& b) {
        b.box().skin({theme::Blue}).center().column([&] {
            b.icon("🚚", theme::IconHuge);
            b.text("tmp_gameName", theme::Banner).text("Haulton");
        });
    });
    view.blocksInput = true;
    view.show(true);
    return view;
}

} // namespace haulton
