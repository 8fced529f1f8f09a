/*
 * Lists fragment amounts as tiles and, on collecting, sends each tile's icon to its counter in the
 * garage. updatePopup() fills tiles and ranks side by side, and ui_clicked() relies on the same
 * index meaning the same fragment in both.
 */
#include "vehicles/views/popup_decomposed_vehicle.h"

#include "economy/fragment_controller.h"
#include "ui/effect_ui_controller.h"
#include "ui/views/dialog.h"
#include "vehicles/views/vehicles_page_ui_controller.h"

namespace haulton {

void PopupDecomposedVehicle::build(ui::Builder& b) {
    b.frame({.title = "decomposed_title", .color = theme::Orange}, [&] {
        dialog::message(b, "decomposed_message");
        tiles.in(b.row().center());
        uiBtn = dialog::button(b, "btn_collect", theme::Go, "collect").hug();
        uiBtn->onClick([this] { ui_clicked(); });
    });
}

void PopupDecomposedVehicle::updatePopup(const std::vector<FragmentAmount>& list_frag) {
    const FragmentController& fragments = *FragmentController::Instance;
    for (const auto& [ID, amount] : list_frag) {
        // Skips the tile and the rank together, so amounts of 3, 0 and 5 leave index 1 on the 5 in
        // both lists.
        if (amount <= 0) continue;
        tiles.add().setAmount(fragments.getFragIcon(ID), std::to_string(amount));
        ranks.push_back(fragments.getRank(ID));
    }
}

// The first flight to land closes the popup, which the others then outlive.
void PopupDecomposedVehicle::ui_clicked() {
    // A second click would launch every flight again.
    uiBtn->setEnabled(false);
    VehiclesPageUIController* garage = VehiclesPageUIController::Instance;
    const engine::Handle<ui::Popup> popup = node().get<ui::Popup>();
    for (std::size_t index = 0; index < ranks.size(); ++index) {
        const FragmentRank rank = ranks[index];
        // Holds copies of the garage pointer, the popup handle and the rank, so a late arrival
        // needs nothing from this component.
        const auto arrive = [=] {
            garage->updateFrag(rank);
            if (!popup || !popup->isShown()) return;
            popup->hide();
            engine::log::info("{0} close", rank);
        };
        // False means that no callback will follow, so the counter is updated and the popup closed
        // right here.
        if (!EffectUIController::Instance->showGetFrag(&tiles[index].img_icon->node(), garage->getFragRT(rank),
                                                       garage->getCollectedEff(rank), arrive))
            arrive();
    }
    // With no tiles there is no arrival to close the popup.
    if (ranks.empty()) popup->hide();
}

} // namespace haulton
