#pragma once

#include "engine/widgets/builder.h"
#include "platform/presenter.h"

namespace haulton {

// The ad that stands in for a network's: a poster for one of the town's own businesses, over the
// whole screen. Its reward is reported as it closes, so that the player sees it arrive.
class HouseAdPopup : public engine::Component {
public:
    static constexpr auto Name = "uiPopup_houseAd";

    static void present(platform::HouseAd ad);

    void build(ui::Builder& b);

private:
    struct Poster;

    void update() override;
    void buildPitch(ui::Builder& b, const Poster& poster);
    void buildRoad(ui::Builder& b, const Poster& poster);
    void buildCountdown(ui::Builder& b);
    void showCountdown();
    void reportEnd();

    platform::HouseAd ad;
    float secondsLeft = 0;
    ui::Text* tmp_status = nullptr;
    ui::RadialProgress* progress_countdown = nullptr;
    ui::Button* btn_close = nullptr;
};

} // namespace haulton
