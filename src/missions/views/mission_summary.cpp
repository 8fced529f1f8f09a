/*
 * Draws the parts that sum up a mission: the product picture, the progress bar and the rewards.
 * Each part creates its widgets in build() and is refilled by set(), which may be called again
 * with other data. The progress and rewards are worked out by the missions controller at each
 * call, and only the progress bar remembers which mission it showed last.
 */
#include "missions/views/mission_summary.h"

#include "economy/product_profile.h"
#include "missions/building_missions_controller.h"
#include "ui/ui_sprite_container.h"

namespace haulton {

void ProductPicture::build(ui::Builder& b) {
    b.well(theme::PaleGold).hug().stack([&] {
        img_product = b.image("img_product", size);
        b.box()
            .skin(theme::Badge.filled(theme::White))
            .padding(theme::GapTiny)
            .at(ui::anchor::BottomRight, -8)
            .stack([&] { img_goodsType = b.image("img_goodsType", theme::IconTiny); });
    });
}

void ProductPicture::set(const ProductProfile& product) {
    const engine::Sprite category = UISpriteContainer::Instance->getGoodsTypeIcon(product.goodsType);
    img_product->setSprite(product.icon);
    img_goodsType->setSprite(category);
    // Hides the parent box and not just the image, as an empty white badge would otherwise remain
    // when there is no category icon.
    img_goodsType->parentWidget()->setActive(bool(category));
}

void MissionProgress::build(ui::Builder& b) {
    img_progress = b.progressBar("progress_mission").with([&] {
        go_missionFinishedLabel = b.text("tmp_finished", ui::TextStyle{24, theme::White, theme::GreenLip});
    });
    tmp_progress = img_progress->label;
}

// Goods missions count units; any other mission counts as a single step, shown as 0/1 until it is
// covered. With 50 asked and 20 still needed, sent is 30, the text is "30/50" and the bar stands
// at 0.6.
void MissionProgress::set(const BuildingMissionData& mission) {
    const auto& missions = *BuildingMissionsController::Instance;
    const bool isGoods = mission.missionType == BuildingMissionType::GoodsDelivery;
    const bool isDone = missions.isWorkingMissionDone(mission);
    // A finished mission counts as covered without asking further, so the label below shows for
    // both and only its wording differs.
    const bool isCovered = isDone || missions.isCovered(mission);
    const int asked = isGoods ? mission.inputAmount : 1;
    const int sent = isCovered ? asked : isGoods ? asked - missions.getRemainingInputNeeded(mission) : 0;

    go_missionFinishedLabel->setActive(isCovered);
    go_missionFinishedLabel->setKey(isDone ? "mission_delivered" : "mission_allSent");
    tmp_progress->setActive(!isCovered);
    tmp_progress->setText(fmt::format("{0}/{1}", sent, asked));

    // The divisor is at least 1, which keeps a mission that asks for 0 from dividing by zero.
    const float share = static_cast<float>(sent) / static_cast<float>(std::max(asked, 1));
    // Stores the new ID and compares the old one in a single step. The bar glides only when the
    // same mission moves on while visible; a part refilled with another mission jumps, so it does
    // not seem to progress from the former one's value.
    const bool isSameMission = std::exchange(shownMission, mission.ID) == mission.ID;
    if (isSameMission && node().isActive())
        img_progress->animateTo(share);
    else
        img_progress->setValue(share);
}

void MissionRewards::build(ui::Builder& b) {
    const UISprites& sprites = *UISpriteContainer::Instance;
    b.row([&] {
        tmp_reward_exp = b.amount("tmp_reward_exp").sprite(sprites.spr_exp)->text;
        tmp_reward_coins = b.amount("tmp_reward_coins").sprite(sprites.spr_coins)->text;
        tmp_reward_key = b.amount("tmp_reward_key").sprite(sprites.spr_keys)->text;
    });
}

// Experience has its own call and is not part of the currency list, which is matched to its texts
// by type.
void MissionRewards::set(const BuildingMissionData& mission) {
    const auto& missions = *BuildingMissionsController::Instance;
    tmp_reward_exp->setText(std::to_string(missions.getExp(mission)));
    const auto rewards = missions.getRewards(mission);
    for (const auto& [currency, amount] : rewards) {
        if (rewards.size() > 2)
            engine::log::warning("more that 2 rewards");
        else if (currency == CurrencyType::Coin)
            tmp_reward_coins->setText(std::to_string(amount));
        else if (currency == CurrencyType::Key)
            tmp_reward_key->setText(std::to_string(amount));
        else
            engine::log::warning("Rewards out of key / coins , its called: {0}", currency);
    }
}

} // namespace haulton
