/*
 * Fills the ladder's cards and runs an ad from one of them. watchAds remembers the card in _btn; a
 * paid success takes it and starts the currency effect, while the end of the ad, if it still finds
 * the card there, refills at once. After a paid ad the cards therefore advance when the currency
 * arrives. The texts and the time are renewed each second until the popup has hidden.
 */
#include "services/views/daily_ads_ui_popup_info.h"

#include "services/views/daily_ads_btn.h"
#include "services/views/daily_ads_ui_controller.h"
#include "ui/effect_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/ad_lock.h"
#include "ui/views/dialog.h"

namespace haulton {

void DailyAdsUIPopupInfo::onCreate() {
    _popup = node().get<ui::Popup>();
    _popup->OnHidden.subscribe(this, &DailyAdsUIPopupInfo::takeEvent_closePopup);
    DailyAdsController::OnReset.subscribe(this, &DailyAdsUIPopupInfo::refill);
    DailyAdsController::OnDailyAdSucceeded.subscribe(this, [this](bool paid) {
        // _btn is null for an ad that was not started from this popup, so such a success plays
        // nothing here.
        if (paid && _btn) showVFX();
    });
}

void DailyAdsUIPopupInfo::build(ui::Builder& b) {
    const ui::FrameOptions options{.size = ui::FrameSize::WideDialog,
                                   .title = "dailyAds_title",
                                   .onClose = [this] { closePopup(); },
                                   .color = theme::Orange};
    const auto steps = static_cast<int>(DailyAdsController::Instance->getSortedDailyAdRewards().size());
    const ui::Frame frame = b.frame(options, [&] {
        tmp_message = dialog::message(b);
        // As many columns as steps, so that the cards stand in one row.
        list_dailyAdsBtn.in(b.grid(steps).gap(theme::GapLarge).padding({0, theme::Gap, 0, 0}));
        tmp_time = b.pill("tmp_time").sprite(UISpriteContainer::Instance->spr_time).hug()->text;
    });
    panel = frame.panel;
}

void DailyAdsUIPopupInfo::updateInfo(ui::Popup& popup) {
    _popup = &popup;
    const auto& rewards = DailyAdsController::Instance->getSortedDailyAdRewards();
    list_dailyAdsBtn.show(rewards, [&](DailyAdsBtn& card, const DailyAdReward& reward) {
        // Compared by address, so the list must pass on the elements themselves; a copy would
        // never count as the last.
        card.updateInfo(reward, *this, &reward == &rewards.back());
    });
    updateTime();
    callEvery(1, 1, &DailyAdsUIPopupInfo::updateTime);
}

// Asking the ladder may reset it, which fills the popup again.
void DailyAdsUIPopupInfo::updateTime() {
    auto& ladder = *DailyAdsController::Instance;
    const bool done = ladder.areAllStepsCompleted();
    const engine::TimeSpan left = ladder.getRemainingTime().value_or(engine::TimeSpan{});
    tmp_message->setKey(done ? "dailyAds_comeBack" : "dailyAds_invitation");
    tmp_time->setKey(done ? "dailyAds_resetIn" : "dailyAds_endsIn");
    UIController::updateTime(static_cast<int>(left.totalSeconds()), *tmp_time, "", true);
}

void DailyAdsUIPopupInfo::watchAds(DailyAdsBtn& card) {
    _btn = &card;
    const auto unlockUnlessPaid = [this] {
        if (std::exchange(_btn, nullptr)) refill();
    };
    lockDuringAd(
        *panel, [] { DailyAdsController::Instance->watchAd(); }, unlockUnlessPaid);
}

void DailyAdsUIPopupInfo::showVFX() {
    const DailyAdsBtn& card = *std::exchange(_btn, nullptr);
    const CurrencyType type = card.getDailyAdReward().currency.type;
    // The effect may outlast the popup, so the handle is tested before the refill, while the HUD's
    // currency is updated in either case.
    const auto arrive = [type, self = engine::Handle(this)] {
        UIController::Instance->updateCurrency(type);
        if (self) self->refill();
    };
    const UIController& shell = *UIController::Instance;
    // With no effect to wait for, the arrival is run at once; otherwise neither the currency nor
    // the cards would be brought up to date.
    if (!EffectUIController::Instance->showGetCurrencyEff(type, &card.img_icon->node(), shell.getCurrencyRT(type),
                                                          shell.getCurrencyCollectEff(type), arrive))
        arrive();
}

void DailyAdsUIPopupInfo::takeEvent_closePopup() {
    cancelCall(&DailyAdsUIPopupInfo::updateTime);
    // Steps may have been finished while the popup was open, so the HUD button is checked again.
    DailyAdsUIController::Instance->dailyAdsChecking();
}

} // namespace haulton
