#pragma once

#include "engine/widgets/builder.h"

namespace haulton {

class DailyRewardsBtn;
struct DailyRewards;

// The calendar's popup. While today's reward waits, claiming it is the only way out.
class DailyRewardsPopupInfo : public engine::Component {
public:
    void build(ui::Builder& b);
    void updateInfo(ui::Popup& popup);

private:
    void onEnable() override;
    void buildDays(ui::Builder& b);
    void refreshPage();
    void updateTime();
    void ui_clicked_claim();
    void ui_clicked_close();
    // False when nothing flies.
    bool showVFX(const DailyRewards& rewards, engine::Node& from);
    void finishClaim();

    ui::Popup* _popup = nullptr;
    ui::Button *uiBtn_claim = nullptr, *go_closeBtn = nullptr;
    ui::Text* tmp_timer = nullptr;
    std::vector<DailyRewardsBtn*> list_btn;
};

} // namespace haulton
