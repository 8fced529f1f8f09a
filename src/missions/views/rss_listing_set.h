#pragma once

#include "missions/views/mission_summary.h"

namespace haulton {

struct BuildingData;

// One card of the resource listing. Its buttons act once for each filling.
class RssListingSet : public engine::Component {
public:
    void build(ui::Builder& b);
    void updateRssSet(const BuildingData* building);
    void ui_clicked_redirect();

private:
    void onDisable() override { currentBuildingData = nullptr; }

    const BuildingData* currentBuildingData = nullptr;
    bool canClick = true;

    ProductPicture* picture = nullptr;
    ui::Text *localize_location = nullptr, *tmp_owned = nullptr;
    engine::Node *go_redirect = nullptr, *go_build = nullptr;
};

} // namespace haulton
