/*
 * Declares a row of the mission listing, which shows a record it does not own and answers taps
 * through the listing's controller.
 */
#pragma once

#include "missions/views/mission_summary.h"

namespace haulton {

// One row of the mission listing. Its buttons act once for each filling.
class MissionListingSet : public engine::Component {
public:
    void build(ui::Builder& b);
    void updateMissionSet(const BuildingMissionData& mission);

    void ui_clicked_claim();
    void ui_clicked_redirect();
    void ui_clicked_redirectProduct();

private:
    void onEnable() override;
    void onMissionReadyDone(const BuildingMissionData& mission);

    // Null until the first filling. The click handlers dereference it without a test and rely on
    // canClick.
    const BuildingMissionData* currentBuildingMissionData = nullptr;
    // Starts false, so that a row not yet filled ignores taps.
    bool canClick = false;

    ProductPicture* picture = nullptr;
    MissionProgress* progress = nullptr;
    MissionRewards* rewards = nullptr;
    ui::Text *localize_location = nullptr, *tmp_time = nullptr, *tmp_owned = nullptr;
    engine::Node *rt_animation = nullptr, *go_claimBtn = nullptr, *go_redirectBtn = nullptr;
};

} // namespace haulton
