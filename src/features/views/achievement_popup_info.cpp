/*
 * Shows the active achievements as cards and carries out what the player picks on them: claiming,
 * giving up or resetting early. An action goes ahead only if beginAction agrees, and is then
 * passed to AchievementController. The outcome comes back through the events bound in onEnable,
 * whose handlers refresh the cards, at once or when a currency effect or dialog runs the action it
 * was given. _currentRewardID links a claim to its event.
 */
#include "features/views/achievement_popup_info.h"

#include "core/game_controller.h"
#include "engine/base/numbers.h"
#include "features/achievement_controller.h"
#include "features/views/achievement_set.h"
#include "services/app_audio_controller.h"
#include "ui/effect_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/views/ad_lock.h"
#include "ui/views/prices.h"

namespace haulton {

namespace log = engine::log;

namespace {

AchievementController& achievements() {
    return *AchievementController::Instance;
}

} // namespace

void AchievementPopupInfo::build(ui::Builder& b) {
    const ui::FrameOptions options{
        .size = ui::FrameSize::WideDialog, .title = "achievement_title", .onClose = [] {}, .color = theme::Purple};
    const ui::Frame frame = b.frame(options, [&] {
        list_achievementSet.in(b.scroll("list").gap(theme::GapSmall + 4));
        b.label("achievement_hint", theme::Hint);
    });
    // Kept because the actions that play an ad hand it to lockDuringAd.
    panel = frame.panel;
    b.popup().buttons = {frame.close};
}

void AchievementPopupInfo::onEnable() {
    listen(AchievementController::OnNormalRewardSucceeded, [this] { onNormalRewardSucceeded(); });
    listen(AchievementController::OnDoubleRewardSucceeded, &AchievementPopupInfo::onDoubleRewardSucceeded);
    listen(AchievementController::OnInstantResetAchievementSucceeded, [this] { updatePopup(); });
    listen(AchievementController::OnInstantResetAchievementFailed, [this] { onInstantResetFailed(); });
    listen(AchievementController::OnGiveUpAchievementCompleted, [this] {
        log::info("Give up achievement completed");
        updatePopup();
    });
}

void AchievementPopupInfo::updatePopup() {
    // A refresh also ends the action in progress. Paths that stop without one have to clear the
    // flag themselves, as instantRefresh_diamond and onInstantResetFailed do.
    _pageInprogress = false;
    list_achievementSet.show(
        achievements().getActiveAchievements(),
        [](AchievementSet& card, const AchievementUnitProfile* profile) { card.updateInfo(*profile); });
}

void AchievementPopupInfo::closePopup() {
    log::info("Achievement - Close popup");
    node().get<ui::Popup>()->hide();
}

void AchievementPopupInfo::redirectToShop() {
    closePopup();
    UIController::Instance->redirectToShopDiamond();
}

void AchievementPopupInfo::claimRewards(const std::string& id, bool isAds) {
    if (!beginAction()) return;
    // Stored before the claim starts, because the reward events do not say which achievement they
    // belong to.
    _currentRewardID = id;
    const auto claim = [&] { achievements().completeAchievement(id, isAds, false); };
    if (isAds) return lockDuringAd(*panel, claim, [this] { updatePopup(); });
    claim();
}

void AchievementPopupInfo::giveupAchievement(const std::string& id) {
    if (beginAction()) achievements().giveUpAchievement(id);
}

void AchievementPopupInfo::instantRefresh_ads(const std::string& id) {
    if (!beginAction()) return;
    lockDuringAd(
        *panel, [&] { achievements().instantResetAchievement(id, true); }, [this] { updatePopup(); });
}

void AchievementPopupInfo::instantRefresh_diamond(const std::string& id) {
    if (!beginAction()) return;
    const CurrencyAmount price{CurrencyType::Diamond, achievements().getInstantResetCost(id)};
    if (GameController::Instance->hasEnoughCurrency(price.amount, price.type)) {
        achievements().instantResetAchievement(id, false);
        // Refreshes the diamond display only; the cards follow from the controller's reset event.
        return UIController::Instance->updateDiamonds();
    }
    // No reset was requested, so no event will come to end this action.
    _pageInprogress = false;
    // The dialog may outlast this popup. The handle tests false once the popup is gone, where a
    // plain pointer would dangle.
    showNotEnough(price, [self = engine::Handle<AchievementPopupInfo>(this)] {
        if (self) self->redirectToShop();
    });
    AppAudioController::playSFX("warning");
}

// Builds the step that runs when an effect or dialog is done. The currency display is brought up
// to date even if the popup no longer exists; the cards are refreshed only if it does.
engine::Action AchievementPopupInfo::afterLanding(CurrencyType type) {
    return [self = engine::Handle<AchievementPopupInfo>(this), type] {
        UIController::Instance->updateCurrency(type);
        if (self) self->updatePopup();
    };
}

void AchievementPopupInfo::onNormalRewardSucceeded() {
    // Taken and cleared in one step, so a later event cannot be matched to a claim already dealt
    // with.
    const std::string id = std::exchange(_currentRewardID, {});
    // The effect starts from this card's reward image, so without the card there is nothing to
    // show.
    const auto card = std::ranges::find(list_achievementSet, id, &AchievementSet::getID);
    if (card == list_achievementSet.end()) return;

    const auto [currency, item] = achievements().getRewards(id);
    if (item) {
        const auto kind = GameController::getRewardsItemType(item->ID);
        log::info("Achievement - itemType: {0}", kind);
        // The page that opens the item takes over, also when a currency comes with it.
        if (kind != GameController::RewardsItemType::Others) return closePopup();
    }
    // Neither warning returns: both go on to the refresh at the end, which ends the action
    // although no effect plays.
    if (!currency) {
        log::warning("may not happen, item Type is none/others");
    } else if (const CurrencyType type = currency->type; type == CurrencyType::None) {
        log::warning("may not happen, rewards - currency type is none");
    } else {
        const UIController& shell = *UIController::Instance;
        AppAudioController::playSFX("result_frag");
        // True means that the effect has taken over and afterLanding will refresh the cards. On
        // false, control falls through to the refresh below.
        if (EffectUIController::Instance->showGetCurrencyEff(type, &(*card)->img_rewards->node(),
                                                             shell.getCurrencyRT(type),
                                                             shell.getCurrencyCollectEff(type), afterLanding(type)))
            return;
    }
    // Nothing will land, and the claim is only paid after this event.
    callAfter(0, &AchievementPopupInfo::updatePopup);
}

void AchievementPopupInfo::onDoubleRewardSucceeded(bool paid) {
    const std::string id = std::exchange(_currentRewardID, {});
    if (id.empty()) return log::warning("May not happen, dun have reward id");
    const auto currency = achievements().getRewards(id).currency;
    if (!currency) return log::warning("Null rewards for currency");

    const auto [type, amount] = *currency;
    // The notice receives the same follow-up step as the reward dialog, so an unpaid claim also
    // gets its refresh.
    if (!paid) return PopupUIController::Instance->showPopupNotice("showAdsFail", "tryAgain", afterLanding(type));
    const UIController& shell = *UIController::Instance;
    // getRewards gives the single amount, so the dialog doubles it for display: 50 is shown as
    // 100. Saturating keeps a huge amount from turning negative.
    PopupUIController::Instance->showPopupGetCurrency("get2", std::to_string(engine::saturatingMultiply(amount, 2)),
                                                      type, shell.getCurrencyRT(type),
                                                      shell.getCurrencyCollectEff(type), afterLanding(type));
}

void AchievementPopupInfo::onInstantResetFailed() {
    _pageInprogress = false;
    PopupUIController::Instance->showPopupNotice("warning", "event_resetMissionFail");
}

} // namespace haulton
