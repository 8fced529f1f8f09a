/*
 * Decides when to offer a gift for watching an interstitial, and pays it out. Once a first wait
 * has set _canShow, a change to the Game state leads to a check a second later; if isOfferDue
 * agrees, the popup shows what pickOffer drew, confirm plays the ad and grant pays. The ad ledger
 * ties this together: the listeners in onEnable write watched ads to it, and isOfferDue reads them
 * back.
 */
#include "services/interstitial_controller.h"

#include "core/game_controller.h"
#include "core/game_save.h"
#include "core/utils.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "engine/assets/data_folder.h"
#include "engine/base/text.h"
#include "engine/scene/engine.h"
#include "engine/widgets/popup.h"
#include "services/ad_ledger.h"
#include "services/ad_mediation_controller.h"
#include "services/iap_controller.h"
#include "services/remote_config_controller.h"
#include "services/watch_ad_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/views/tutorial_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"

namespace haulton {
namespace {

constexpr double DebugWindowSeconds = 120;

// Major, minor, build and revision. What is missing or no number counts as 0.
std::array<int, 4> versionOf(std::string_view text) {
    std::array<int, 4> version{};
    const auto numbers = engine::split(text, '.');
    // A fifth number and any after it are dropped: "1.2.3.4.5" gives 1, 2, 3, 4, while "0.9.0"
    // gives 0, 9, 0, 0.
    for (std::size_t i = 0; i < std::min(numbers.size(), version.size()); ++i)
        version[i] = engine::parseNumber<int>(numbers[i]).value_or(0);
    return version;
}

// The tutorial's UI may be absent, so it is tested before use; the other two must exist by the
// time of the call.
bool isAnyUIOpen() {
    return GameController::Instance->isUIOpened() || ui::PopupDatabase::Instance->isAnyVisible() ||
           (TutorialUIController::Instance && TutorialUIController::Instance->isOpened());
}

// Asked twice for the same goods: when they are drawn, and again when they are paid out.
bool fits(ProductType product, int amount) {
    return StorageController::Instance->isStorageEnough(
        ProductsController::Instance->getStorageNeeded(product, amount));
}

engine::TimeSpan timeSince(engine::DateTime moment) {
    return Tembro::Utils::GetLocalDateTime() - moment;
}

// Ends the offer for the UI with nothing paid, both when the ad fails and when the goods no longer
// fit.
void closeOfferUnpaid() {
    UIController::Instance->reportAdsClose(GameController::ADReason_Sponsor, AdResult::Fail);
}

void reportFailure() {
    closeOfferUnpaid();
    engine::log::error("Ad Failed");
}

} // namespace

void InterstitialController::onCreate() {
    ad_ledger::open();
    startRoutine(allowOffersLater());
}

void InterstitialController::onEnable() {
    listen(UIController::OnChangeState, [this](SceneState state) {
        if (state == SceneState::Game) startRoutine(checkShortly());
    });
    listen(AdMediationController::OnIncentivizedAdCompleted, [] { ad_ledger::record(1); });
    // An interstitial weighs less than a rewarded ad, 0.5 against 1 by default, and is entered
    // when it closes. The weight is read at that moment, not when the listener is set.
    listen(AdMediationController::OnInterstitialClosed, [this] {
        ad_ledger::record(RemoteConfigController::Instance->getValue("interstitial_interstitialWeight",
                                                                     InterstitialToRewardedAdRatio));
    });
}

// Used twice: as the wait before the first offer and as the least gap since the latest ad.
float InterstitialController::noAdMins() const {
    return RemoteConfigController::Instance->getValue("interstitial_noAdMins", static_cast<float>(checkNoAdMins));
}

int InterstitialController::tutorialStep() const {
    return RemoteConfigController::Instance->getValue("interstitial_tutorialStep", checkTutorialStep);
}

// Both the width of the window in which ads count and the age the ledger must have before any
// offer.
int InterstitialController::periodHours() const {
    return RemoteConfigController::Instance->getValue("interstitial_periodHours", checkPeriodHrs);
}

float InterstitialController::adsValue() const {
    return RemoteConfigController::Instance->getValue("interstitial_adsValue", static_cast<float>(checkAdsValue));
}

engine::Routine InterstitialController::allowOffersLater() {
    // The default of 8 minutes makes 480 seconds. The setting is read once, as the wait begins.
    co_await engine::realSeconds(noAdMins() * 60.0);
    _canShow = true;
    // Otherwise the first offer would find no ad.
    WatchAdController::Instance->loadInterstitial();
}

engine::Routine InterstitialController::checkShortly() {
    co_await engine::realSeconds(1);
    // The conditions are tested after the wait, so a popup opened within that second still
    // prevents the offer. A refusal is not retried until the state next changes to Game.
    if (isOfferDue()) makeOffer();
}

bool InterstitialController::isVersionCompatible() const {
    // Arrays compare number by number from the left, so 0.10.0 passes against 0.9.0, which a
    // comparison of the texts would get wrong; 0.8.5 does not pass.
    return versionOf(GameSave::CurrentGameData->debutVersionCode) >= versionOf(activateSinceDebutAppVersion);
}

engine::DateTime InterstitialController::windowStart() const {
    const engine::DateTime now = Tembro::Utils::GetLocalDateTime();
    // Needs both the development environment and the switch, and then only ads of the last 120
    // seconds count.
    if (engine::isDevelopment() && shortenPeriodHrs_editorDebug) return now.addSeconds(-DebugWindowSeconds);
    return now - engine::TimeSpan::fromHours(periodHours());
}

bool InterstitialController::isOfferDue() {
    // A single purchase is enough to end the offers.
    if (!_canShow || !isVersionCompatible() || isAnyUIOpen() || IAPController::Instance->getNumPurchases() > 0)
        return false;
    if (TutorialController::Instance->getCurrentStep() < tutorialStep()) return false;
    // With the default of 24, a ledger begun 23 hours ago still means no offer. Development skips
    // this wait.
    if (!engine::isDevelopment() && timeSince(ad_ledger::beginning()).totalHours() < periodHours()) return false;
    const ad_ledger::Summary watched = ad_ledger::pruneAndSum(windowStart());
    // The sum must stay below the limit, and the latest ad must be old enough. With the defaults,
    // five rewarded ads and three interstitials make 6.5, which is under 7; one more interstitial
    // makes 7 and stops the offers until older ads leave the window.
    return watched.totalValue < adsValue() && timeSince(watched.latest).totalMinutes() >= noAdMins();
}

// Gives nothing when the profile lists no rewards, or when no unlocked good fits in the drawn
// amount; makeOffer then shows no popup.
std::optional<InterstitialController::Offer> InterstitialController::pickOffer() const {
    const auto& options = engine::document<InterstitialRewardsProfile>().rewards;
    if (options.empty()) return std::nullopt;
    const InterstialRewardsOption& option = engine::random().pick(options);
    if (option.products_min <= 0) return Offer{option.currency};

    // The amount is drawn before the good, so that the storage test below applies to exactly what
    // will be paid. A minimum of 5 and a maximum of 10 give 5 to 9.
    const int amount = engine::random().range(option.products_min, option.products_max);
    auto goods = ProductsController::Instance->getMissionableProductsUnlocked();
    std::erase_if(goods, [amount](const ProductProfile* good) { return !fits(good->type, amount); });
    if (goods.empty()) return std::nullopt;
    // The option's currency travels along, but grant ignores it once a product is set.
    return Offer{option.currency, engine::random().pick(goods)->type, amount};
}

void InterstitialController::makeOffer() {
    // The callback holds its own copy of the offer, as the player may confirm long after this
    // method has returned.
    if (const auto offer = pickOffer())
        PopupUIController::Instance->showPopupInterstitialAds(offer->currency, offer->product, offer->productAmount,
                                                              [this, offer] { confirm(*offer); });
}

void InterstitialController::confirm(const Offer& offer) {
    if (engine::isDevelopment() && forceFail_editorDebug) return reportFailure();
    // Copied once more, because the ad's outcome may come after the caller's offer is gone.
    WatchAdController::Instance->showInterstitial(
        GameController::ADReason_Sponsor, [this, offer] { grant(offer); }, reportFailure);
}

void InterstitialController::grant(const Offer& offer) {
    if (offer.product == ProductType::None) {
        GameController::Instance->addCurrency(offer.currency.amount, offer.currency.type);
        return OnRewardsClaimed(offer.currency, ProductType::None, 0);
    }
    // The warehouse may have filled up since the offer was drawn. Nothing is added then, and
    // OnRewardsClaimed stays silent.
    if (!fits(offer.product, offer.productAmount)) {
        engine::log::warning("The sponsor's {0} no longer fit into the warehouse", offer.product);
        closeOfferUnpaid();
        // The player has watched the whole ad, and is owed a reason.
        return PopupUIController::Instance->showPopupNotice("storageFull_title", "storageFull_message");
    }
    ProductsController::Instance->addProductsOwned(offer.product, offer.productAmount);
    OnRewardsClaimed(std::nullopt, offer.product, offer.productAmount);
}

// Logs the values that isOfferDue weighs, for the same window, apart from the age of the ledger.
void InterstitialController::listStatus() {
    const ad_ledger::Summary watched = ad_ledger::pruneAndSum(windowStart());
    engine::log::info("Master showable: {0}", _canShow);
    engine::log::info("Version compatible: {0}", isVersionCompatible());
    engine::log::info("Any UI: {0}", isAnyUIOpen());
    engine::log::info("Num of purchases: {0}", IAPController::Instance->getNumPurchases());
    engine::log::info("Tutorial step: {0} / {1}", TutorialController::Instance->getCurrentStep(), tutorialStep());
    engine::log::info("Total ad value: {0} / {1}", watched.totalValue, adsValue());
    engine::log::info("Lastest ad delta: {0} / {1}", timeSince(watched.latest).totalMinutes(), noAdMins());
}

} // namespace haulton
