/*
 * Gives tests of the economy a wallet they can set, ads they can end as they like, and a list of
 * the events sent. The constructor puts both doubles in place through prepare. The test then
 * raises an ad's events itself through finishAd, closeAd or failAd, and sent counts matching lines
 * in the record.
 */
#pragma once

#include "economy/fragment_controller.h"
#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/services.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

// The game for tests of what is bought and given: the test sets the wallet, decides how each ad
// ends, and reads the analytics.
class WalletTest : public GameTest {
protected:
    using enum haulton::CurrencyType;
    static constexpr auto PartsN = "f_vehicle_up_n", PartsR = "f_vehicle_up_r", PartsSR = "f_vehicle_up_sr",
                          PartsSSR = "f_vehicle_up_ssr";

    // The hook is set before SetUp starts the game, and later starts use it too. Every new
    // Recorder writes to the same list, so events from before a restart still count.
    WalletTest() {
        rig.options.prepare = [this](platform::Services& services) {
            services.adNetwork = std::make_unique<Ads>();
            services.analytics = std::make_unique<Recorder>(events);
        };
    }

    static void hold(int amount, haulton::CurrencyType type) {
        // Adds only the difference: with 500 in the wallet, hold(200) adds -300.
        hub().addCurrency(amount - hub().getCurrency(type), type);
    }
    static haulton::FragmentController& fragments() { return *haulton::FragmentController::Instance; }
    static int parts(const std::string& ID) { return fragments().getFrags(ID); }

    // Moves the clock alone, forwards or back.
    void setClock(const char* time) { clock.set(engine::DateTime::parse(time).value()); }

    void finishAd() { playAd(true); }
    void closeAd() { playAd(false); }
    void failAd() {
        // This ad fails without having opened, so neither a reward nor a closing follows.
        ads().OnRewardedVideoShowFailed({"broken", 1});
        frames(2);
    }

    // How often an event was sent, written as "draw_vehicle times=1".
    int sent(const std::string& event) const { return static_cast<int>(std::ranges::count(events, event)); }

private:
    // Always has a rewarded ad to offer and does nothing when asked to show it, so the game waits
    // until the test raises the events.
    struct Ads : platform::AdNetwork {
        void init(const std::string&, const std::vector<platform::AdUnit>&) override {}
        bool isRewardedVideoAvailable() const override { return true; }
        void showRewardedVideo() override {}
        void loadInterstitial() override {}
        bool isInterstitialReady() const override { return false; }
        void showInterstitial() override {}
        void loadBanner(platform::BannerEdge) override {}
        void displayBanner() override {}
        void hideBanner() override {}
    };

    struct Recorder : platform::Analytics {
        explicit Recorder(std::vector<std::string>& into) : events(into) {}
        void start(const Session&) override {}
        int agentVersion() const override { return 1; }
        platform::EventStatus logEvent(const std::string& name, const platform::EventParameters& with, bool) override {
            std::string& line = events.emplace_back(name);
            // Name and parameters form one line, in the order of the parameters. As sent compares
            // whole lines, the name alone does not match an event that has parameters.
            for (const auto& [key, value] : with) line += " " + key + "=" + value.value_or("");
            return platform::EventStatus::Recorded;
        }
        void endTimedEvent(const std::string&, const platform::EventParameters&) override {}
        // Payments are accepted but leave no line.
        platform::EventStatus logPayment(const platform::Payment&, const platform::EventParameters&) override {
            return platform::EventStatus::Recorded;
        }
        std::vector<std::string>& events;
    };

    // Looked up at each call, because a restart puts a new double in place.
    static platform::AdNetwork& ads() { return *platform::services().adNetwork; }

    void playAd(bool toTheEnd) {
        ads().OnRewardedVideoOpened();
        // The reward comes between opening and closing. Leaving it out is how an ad that the
        // player closed early looks to the game.
        if (toTheEnd) ads().OnRewardedVideoRewarded();
        ads().OnRewardedVideoClosed();
        // Two frames for whatever the game puts off until after the ad's events.
        frames(2);
    }

    std::vector<std::string> events;
};
