/*
 * Runs the calendar page from opening to claim. updateInfo stores the popup and fills the page;
 * refreshPage then sets every cell, the claim button, the ways out and the line of text from the
 * calendar's state. A claim starts the effects, pays the rewards and ends in finishClaim, either
 * when an effect has landed or at once if none flies. Rewards from a treasure box are announced
 * separately, through an event. The page must be built before it is filled, and the popup stored
 * before any refresh or close.
 */
#include "features/views/daily_rewards_popup_info.h"

#include "core/game_controller.h"
#include "core/utils.h"
#include "economy/fragment_controller.h"
#include "engine/base/numbers.h"
#include "features/daily_rewards_controller.h"
#include "features/treasure_box_controller.h"
#include "features/views/daily_rewards_btn.h"
#include "features/views/daily_rewards_ui_controller.h"
#include "services/app_audio_controller.h"
#include "ui/effect_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/ui_sprite_container.h"

namespace haulton {

namespace log = engine::log;

namespace {

constexpr int Columns = 3;
constexpr float LastDayWidth = 360;

DailyRewardsController& calendar() {
    return *DailyRewardsController::Instance;
}

// The cell of a day only says that a box comes with it.
void announceBox(const TreasureBoxDetails& box, const TreasureBoxController::FragmentAmounts& overflows,
                 const TreasureBoxController::CurrencyAmounts& converted) {
    std::string contents;
    const auto add = [&](const engine::Sprite& icon, int amount) {
        // Amounts of zero or less are left out, so a fragment that overflowed entirely is not
        // listed.
        if (amount > 0) contents += fmt::format("{0}{1} {2}", contents.empty() ? "" : "  ", icon.glyph, amount);
    };
    // Only the fragments that were kept are listed: 10 with an overflow of 4 read as 6.
    for (const auto& [ID, amount] : box.frags)
        add(FragmentController::Instance->getFragIcon(ID),
            amount - (overflows.contains(ID) ? overflows.at(ID).amount : 0));
    // The box's own currencies and the payment for overflowing fragments are summed by type, so
    // 100 in the box and 20 in payment show as one entry of 120.
    engine::OrderedMap<CurrencyType, int> paid;
    for (const auto& [type, amount] : box.currencies) paid[type] += amount;
    for (const auto& [type, payment] : converted) paid[type] += payment.amount;
    for (const auto& [type, amount] : paid) add(UISpriteContainer::Instance->getCurrencyIcon(type), amount);
    PopupUIController::Instance->showToast("calendar_boxHeld", contents);
}

bool canClaim() {
    return !calendar().areAllRewardsClaimed() && !calendar().isRewardsClaimedToday();
}

} // namespace

void DailyRewardsPopupInfo::build(ui::Builder& b) {
    const ui::FrameOptions options{.size = ui::FrameSize::WideDialog,
                                   .title = "calendar_title",
                                   .onClose = [this] { ui_clicked_close(); },
                                   .color = theme::Orange};
    const ui::Frame frame = b.frame(options, [&] {
        buildDays(b);
        b.row([&] {
            tmp_timer = b.text("tmp_timer").grow().padding(theme::GapSmall, 0);
            uiBtn_claim =
                b.button("btn_claim", theme::Go, [this] { ui_clicked_claim(); }).width(LastDayWidth).key("claim");
        });
    });
    go_closeBtn = frame.close;
    // Once the popup has gone, the HUD button is checked again, so that its badge follows a claim
    // made here.
    b.popup().OnHidden.subscribe(this, [] { DailyRewardsUIController::Instance->dailyRewardsChecking(); });
}

void DailyRewardsPopupInfo::onEnable() {
    listen(TreasureBoxController::OnTreasureBoxContentClaimed,
           [](const auto& box, const auto& overflows, const auto& converted, const auto&) {
               announceBox(box, overflows, converted);
           });
}

// The last day stands large beside the others.
void DailyRewardsPopupInfo::buildDays(ui::Builder& b) {
    b.box().tall().row([&] {
        b.box().grow().grid(Columns, [&] {
            // The loop stops one day short: of 7 days, 6 fill the grid and the last is added after
            // it. Cells are thus stored in calendar order, with day N at index N - 1, which
            // refreshPage and the claim rely on.
            for (std::size_t day = 1; day < calendar().getAllRewards().size(); ++day)
                list_btn.push_back(b.part<DailyRewardsBtn>("day"));
        });
        list_btn.push_back(b.part<DailyRewardsBtn>("day").width(LastDayWidth));
    });
}

void DailyRewardsPopupInfo::updateInfo(ui::Popup& popup) {
    _popup = &popup;
    refreshPage();
}

void DailyRewardsPopupInfo::refreshPage() {
    log::info("Daily Reward UI - refresh page");
    for (std::size_t index = 0; const DailyRewards& rewards : calendar().getAllRewards()) {
        list_btn[index]->updateInfo(rewards, static_cast<int>(index) + 1);
        ++index;
    }
    log::info("Daily Reward UI - get day: {0}", calendar().getDailyRewardsDay());

    uiBtn_claim->setEnabled(canClaim());
    // The ways out are the reverse of the claim button: the close button and the click on the
    // backdrop work only when there is nothing to claim.
    go_closeBtn->setActive(!canClaim());
    _popup->hideOnBackdropClick = !canClaim();
    // Cancelled on every refresh, so that repeated ones do not leave several countdowns, and none
    // goes on once a claim is possible.
    cancelCall(&DailyRewardsPopupInfo::updateTime);
    if (calendar().areAllRewardsClaimed()) {
        tmp_timer->setKey("calendar_finished");
    } else if (canClaim()) {
        tmp_timer->setKey("calendar_hint");
    } else {
        tmp_timer->setKey("calendar_availableSoon");
        callEvery(1, 1, &DailyRewardsPopupInfo::updateTime);
        updateTime();
    }
    // Marks the day as seen, which keeps dailyRewardsChecking from opening the popup by itself for
    // it again.
    DailyRewardsUIController::Instance->showedDay(calendar().getDailyRewardsDay());
    DailyRewardsUIController::Instance->setAutoShowed(true);
}

// It asks the calendar, not the countdown, for midnight may have passed in the background.
void DailyRewardsPopupInfo::updateTime() {
    // The refresh also cancels this countdown, as a claim is possible again.
    if (canClaim()) return refreshPage();
    const int seconds = engine::toInt(calendar().getTimeLeftToNextClaim().totalSeconds());
    UIController::updateTime(seconds, *tmp_timer, "Available Soon: ", true);
}

void DailyRewardsPopupInfo::ui_clicked_claim() {
    // The clock may have been set back since the page was filled.
    if (!canClaim()) return refreshPage();
    const DailyRewards& rewards = calendar().getRewards();
    // Taken before the claim, which may change what the calendar reports. Day 4 is cell 3.
    const auto cell = static_cast<std::size_t>(calendar().getDailyRewardsDay() - 1);
    // The page that opens an item hides the counters, so nothing flies to them then.
    const bool isFlying = rewards.items.empty() && showVFX(rewards, list_btn[cell]->img_rewards->node());

    GameController* hub = GameController::Instance;
    // The calendar pays out through these two functions of the game controller, one for currencies
    // and one for items.
    calendar().claimDailyRewards(std::bind_front(&GameController::addCurrency, hub),
                                 std::bind_front(&GameController::claimDailyRewardsItems, hub), 1);
    AppAudioController::playSFX("result_frag");
    // Blocks a second click while the effect is in the air. refreshPage decides the button's state
    // again afterwards.
    uiBtn_claim->setEnabled(false);
    DailyRewardsUIController::Instance->setAutoShowed(false);
    // The landing effect will call finishClaim, so the counters and the page wait for it.
    if (isFlying) return;

    finishClaim();
    if (rewards.items.empty()) return;
    // Out of the way of the page that opens the item.
    log::info("Daily Reward UI - vfx show Rewards vehicle");
    ui_clicked_close();
}

bool DailyRewardsPopupInfo::showVFX(const DailyRewards& rewards, engine::Node& from) {
    UIController& shell = *UIController::Instance;
    EffectUIController& effects = *EffectUIController::Instance;
    // An effect may land after the popup is destroyed, hence the handle. Several currencies may
    // each report a landing; finishClaim only shows the current state, so repeating it changes
    // nothing.
    const auto landed = [self = engine::Handle<DailyRewardsPopupInfo>(this)] {
        if (self) self->callAfter(1, &DailyRewardsPopupInfo::finishClaim);
    };
    // Fragments fly only when the day has no currency.
    if (rewards.currencies.empty() && !rewards.frags.empty()) {
        log::info("Daily Reward UI - vfx show Rewards frags");
        return effects.showGetEff(&from, shell.rt_vehicleIcon, shell.go_vehicleEff, landed);
    }
    bool isFlying = false;
    for (const CurrencyAmount& reward : rewards.currencies) {
        const CurrencyType type = reward.type;
        log::info("Daily Reward UI - vfx show Rewards currency: {0}   amount: {1}", type, reward.amount);
        if (!isStoredCurrency(type)) log::warning("Out of gift settings: {0}", type);
        // The operator |= evaluates its right side every time, so each currency gets its effect
        // even after one has started. A short-circuiting || would stop at the first.
        isFlying |= effects.showGetCurrencyEff(type, &from, shell.getCurrencyRT(type),
                                               shell.getCurrencyCollectEff(type), [&shell, type, landed] {
                                                   shell.updateCurrency(type);
                                                   landed();
                                               });
    }
    return isFlying;
}

void DailyRewardsPopupInfo::finishClaim() {
    // A treasure box may have held any of them.
    for (const CurrencyType type : StoredCurrencies) UIController::Instance->updateCurrency(type);
    refreshPage();
}

void DailyRewardsPopupInfo::ui_clicked_close() {
    // Drops the countdown and any pending finishClaim, so neither refreshes the page after it is
    // hidden.
    cancelCalls();
    _popup->hide();
}

} // namespace haulton
