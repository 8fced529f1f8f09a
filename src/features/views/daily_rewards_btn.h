/*
 * Declares the calendar's cell, which is built once and refilled with updateInfo whenever the page
 * is refreshed.
 */
#pragma once

#include "engine/widgets/builder.h"

namespace haulton {

struct DailyRewards;

// One day of the calendar.
class DailyRewardsBtn : public engine::Component {
public:
    void build(ui::Builder& b);
    // Days count from 1.
    void updateInfo(const DailyRewards& rewards, int day);

    // Open to the popup, which lets the reward effects fly from this picture.
    ui::Image* img_rewards = nullptr;

private:
    void showRewards();
    void animate(int day, bool isNext);
    void ui_clicked_info() const;

    ui::Widget *t_animation = nullptr, *img_bg = nullptr;
    ui::Text *tmp_day = nullptr, *tmp_amount = nullptr;
    ui::Chip *tmp_when = nullptr, *tmp_bonus = nullptr;
    ui::Button* uiBtn_info = nullptr;
    engine::Node *go_claimed = nullptr, *go_rays = nullptr;
    // Borrowed from the caller of updateInfo and read again when the info button is clicked, so it
    // must outlive the fill.
    const DailyRewards* _dailyRewards = nullptr;
};

} // namespace haulton
