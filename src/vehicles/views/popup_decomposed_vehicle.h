#pragma once

#include "economy/fragment.h"
#include "engine/widgets/builder.h"
#include "ui/views/reward_tile.h"

namespace haulton {

// Lists the fragments that a dismantled truck gave, and flies them to the garage's counters.
class PopupDecomposedVehicle : public engine::Component {
public:
    void build(ui::Builder& b);
    void updatePopup(const std::vector<FragmentAmount>& list_frag);

private:
    void ui_clicked();

    ui::List<RewardTile> tiles;
    std::vector<FragmentRank> ranks; // of the tiles
    ui::Button* uiBtn = nullptr;
};

} // namespace haulton
