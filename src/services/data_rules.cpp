/*
 * Checks the services' data documents for rules that go beyond their layout, such as complete
 * steps, positive amounts and usable links. checkServicesData runs the checks one after another;
 * those with rules of their own read their document and report through a RowCheck made for its
 * file, naming the field concerned. Only the app configuration is tested for being there first.
 */
#include "services/data_rules.h"

#include "engine/assets/data_folder.h"
#include "platform/untrusted_text.h"
#include "services/app_config.h"
#include "services/daily_ads_controller.h"
#include "services/deep_link_controller.h"
#include "services/interstitial_controller.h"
#include "services/settings_page_profile.h"
#include "services/sounds_profile.h"

namespace haulton {
namespace {

// Shared by the daily ads and the sponsor rewards, so both are held to currencies the wallet
// stores and to amounts above zero.
void checkReward(const engine::RowCheck& check, CurrencyAmount reward) {
    check.require(isStoredCurrency(reward.type), "currency.type", "{0} is not kept in the wallet", reward.type);
    check.require(reward.amount > 0, "currency.amount", "must be at least 1");
}

void checkDailyAds() {
    const auto& rewards = engine::document<DailyAdProfile>().rewards;
    engine::RowCheck{DailyAdProfile::File}.require(rewards.size() > 1, "rewards", "needs at least two steps");
    std::vector<int> steps;
    for (const auto& [check, reward] : engine::checkedRows(rewards, DailyAdProfile::File)) {
        const bool inRange = reward.adStep >= 1 && reward.adStep <= std::ssize(rewards);
        // Distinct steps between 1 and the number of rows fill the ladder without a gap. With
        // three rows, 1, 2, 2 fails on the second 2, and 1, 2, 4 fails on the 4, which is out of
        // range and so never enters the list.
        check.require(inRange && engine::addOnce(steps, reward.adStep), "adStep",
                      "the steps must run from 1 to {0}, each once", rewards.size());
        checkReward(check, reward.currency);
    }
}

void checkSponsorRewards() {
    using Profile = InterstitialRewardsProfile;
    const auto& rewards = engine::document<Profile>().rewards;
    engine::RowCheck{Profile::File}.require(!rewards.empty(), "rewards", "must not be empty");
    for (const auto& [check, option] : engine::checkedRows(rewards, Profile::File)) {
        // The currency is checked only where products_min is not positive: a minimum of 0 has it
        // checked, a minimum of 2 does not. Equal bounds pass the next rule.
        if (option.products_min <= 0) checkReward(check, option.currency);
        check.require(option.products_max >= option.products_min, "products_max", "must not be below products_min");
    }
}

void checkCodes() {
    const auto& profile = engine::document<DeepLinkProfile>();
    engine::RowCheck{DeepLinkProfile::File}.require(profile.deepLinkResolveTimeout > 0, "deepLinkResolveTimeout",
                                                    "must be at least 1");
    // A prefix from which no origin can be read is refused.
    for (const auto& [check, prefix] : engine::checkedRows(profile.acceptDeepLinkPrefixes, DeepLinkProfile::File))
        check.require(!platform::originOf(prefix).empty(), "acceptDeepLinkPrefixes", "must begin with a scheme");
}

void checkSettingsPage() {
    const auto& profile = engine::document<SettingsPageProfile>();
    const engine::RowCheck check{SettingsPageProfile::File};
    check.require(platform::isWebLink(profile.privacyPolicyURL), "privacyPolicyURL", "must be an http(s) link");
    check.require(platform::isWebLink(profile.termsOfServiceURL), "termsOfServiceURL", "must be an http(s) link");
}

void checkSounds() {
    const auto& profile = engine::document<SoundsProfile>();
    // Catches an entry without a clip. A name given twice is not refused here; AppAudioController
    // keeps the first and logs the rest.
    for (const auto* list : {&profile.audioClass, &profile.bgmAudioClass})
        for (const auto& [check, entry] : engine::checkedRows(*list, SoundsProfile::File))
            check.require(!entry.audioClip.empty(), "audioClip", "\"{0}\" needs a file", entry.name);
}

} // namespace

void checkServicesData() {
    // The file is optional, and reading it is the whole check: NameOrNumber, for instance, rejects
    // an enum number that its table lacks.
    if (engine::data().has(AppConfig::File)) engine::document<AppConfig>();
    checkDailyAds();
    checkSponsorRewards();
    checkCodes();
    checkSettingsPage();
    checkSounds();
}

} // namespace haulton
