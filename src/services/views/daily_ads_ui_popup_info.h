#pragma once

#include "engine/widgets/builder.h"

namespace haulton {

class DailyAdsBtn;

// The ad ladder's popup: a card for each step, and the time until it starts again.
class DailyAdsUIPopupInfo : public engine::Component {
public:
    void build(ui::Builder& b);

    void updateInfo(ui::Popup& popup);
    void watchAds(DailyAdsBtn& card);
    void closePopup() { _popup->hide(); }

private:
    void onCreate() override;
    void refill() { updateInfo(*_popup); }
    void updateTime();
    void showVFX();
    void takeEvent_closePopup();

    ui::Popup* _popup = nullptr;
    ui::Widget* panel = nullptr;
    ui::Text *tmp_message = nullptr, *tmp_time = nullptr;
    ui::List<DailyAdsBtn> list_dailyAdsBtn;
    DailyAdsBtn* _btn = nullptr; // whose ad is playing
};

} // namespace haulton
