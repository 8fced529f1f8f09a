/*
 * Shows the rewards of a finished mission and sends them flying to their counters. updatePopup()
 * stores the amounts and the closing action, springUp() brings the tiles in when the popup starts
 * to show, and a tap starts the flights. Whichever flight lands first closes the popup, while each
 * landing updates its own counter.
 */
#include "missions/views/popup_mission_completed.h"

#include "engine/scene/tween.h"
#include "services/app_audio_controller.h"
#include "ui/effect_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/dialog.h"
#include "ui/views/reward_tile.h"

namespace haulton {

void PopupMissionCompleted::build(ui::Builder& b) {
    b.frame({.title = "missionCompleted", .color = theme::Green}, [&] {
        dialog::prize(b).icon("🎉");
        b.row([&] {
             go_rewardExp = b.part<RewardTile>("exp").width(theme::CardNarrow);
             go_rewardCoin = b.part<RewardTile>("coins").width(theme::CardNarrow);
             go_rewardsKey = b.part<RewardTile>("keys").width(theme::CardNarrow);
         }).center();
        uibtn = dialog::button(b, "btn_collect", theme::Go, "collect").hug();
    });
    uibtn->onClick([this] { ui_clicked(); });
    b.popup().OnShowStarted.subscribe(this, &PopupMissionCompleted::springUp);
}

void PopupMissionCompleted::updatePopup(int expGained, const std::vector<CurrencyAmount>& currencies,
                                        engine::Action ca) {
    readyClose = false;
    closeAction = std::move(ca);
    // Starts keys and coins from 0, so amounts from an earlier filling do not linger. Currencies
    // other than coins and keys are ignored, and one listed twice keeps its last amount.
    rewardsData = {.exp = expGained};
    for (const auto& [currency, amount] : currencies) {
        if (currency == CurrencyType::Coin) rewardsData.coins = amount;
        if (currency == CurrencyType::Key) rewardsData.keys = amount;
    }
    const auto show = [](RewardTile& tile, const engine::Sprite& icon, int amount) {
        tile.setActive(amount > 0);
        tile.setAmount(icon, std::to_string(amount));
    };
    const UISprites& sprites = *UISpriteContainer::Instance;
    show(*go_rewardExp, sprites.spr_exp, rewardsData.exp);
    show(*go_rewardsKey, sprites.spr_keys, rewardsData.keys);
    show(*go_rewardCoin, sprites.spr_coins, rewardsData.coins);
}

void PopupMissionCompleted::springUp() {
    AppAudioController::playSFX("result_frag");
    float delay = 0;
    for (RewardTile* tile : {go_rewardExp, go_rewardCoin, go_rewardsKey}) {
        // Shrunk at once, before the delay, so that no tile is seen at full size while it waits
        // its turn.
        tile->node().scale = engine::Vec3(0);
        engine::tweenScale(*this, tile->node(), engine::Vec3(1), 0.25f)
            .ease(engine::Ease::OutBack)
            .delay(delay += 0.08f)
            .unscaled();
    }
}

// Several flights may land, and the popup may be gone by then. The handle is therefore tested
// before closing, while the counter is updated in either case.
engine::Action PopupMissionCompleted::onLanding(engine::Action updateCounter) {
    return [popup = engine::Handle<PopupMissionCompleted>(this), updateCounter] {
        if (popup) popup->closeDialog();
        updateCounter();
    };
}

void PopupMissionCompleted::ui_clicked() {
    // Only the first tap counts; updatePopup() makes the popup ready for another.
    if (std::exchange(readyClose, true)) return;
    engine::log::info("Finish mission key: {0}      exp: {1}      coins: {2}", rewardsData.keys, rewardsData.exp,
                      rewardsData.coins);
    uibtn->setEnabled(false);
    dialog::liftShade(*node().get<ui::Popup>());

    EffectUIController& effects = *EffectUIController::Instance;
    UIController& shell = *UIController::Instance;
    bool isFlying = false;
    const auto fly = [&](CurrencyType type, int amount, RewardTile& from) {
        if (amount <= 0) return;
        const engine::Action land = onLanding([type] { UIController::Instance->updateCurrency(type); });
        if (effects.showGetCurrencyEff(type, &from.img_icon->node(), shell.getCurrencyRT(type),
                                       shell.getCurrencyCollectEff(type), land))
            isFlying = true;
        else
            land();
    };
    fly(CurrencyType::Key, rewardsData.keys, *go_rewardsKey);
    // Experience is not a CurrencyType, so it cannot go through fly() and repeats the same steps
    // with its own effect.
    if (rewardsData.exp > 0) {
        const engine::Action land = onLanding([] { UIController::Instance->updatePlayerXP(false); });
        if (effects.showGetExpEff(&go_rewardExp->img_icon->node(), shell.rt_expIcon, nullptr, land))
            isFlying = true;
        else
            land();
    }
    fly(CurrencyType::Coin, rewardsData.coins, *go_rewardCoin);
    // Covers a mission that paid nothing, where no landing would ever close the popup.
    if (!isFlying) closeDialog();
}

// Does nothing when closeAction is empty, not even raising the event. That matters because up to
// three landings may each call this.
void PopupMissionCompleted::closeDialog() {
    if (!closeAction) return;
    engine::runOnce(closeAction);
    OnMissionCompletedClose();
}

} // namespace haulton
