#pragma once

#include "platform/ad_network.h"
#include "platform/audio.h"
#include "platform/cloud.h"
#include "platform/reachability.h"
#include "platform/remote_config.h"
#include "platform/services.h"
#include "platform/store.h"

// Outside services that do only what a test tells them to. For analytics and notifications, see Outbox.
namespace scripted {

// Puts a new double in a service's place; it lasts for that run of the game.
template <class Double, class Interface> Double* install(std::unique_ptr<Interface>& place) {
    place = std::make_unique<Double>();
    return static_cast<Double*>(place.get());
}

// An ad opens when it is shown; the test raises the network's other events.
struct AdNetwork : platform::AdNetwork {
    bool rewardedAvailable = true, interstitialReady = false;
    int rewardedShown = 0, interstitialLoads = 0, interstitialsShown = 0, bannerLoads = 0, bannersDisplayed = 0;

    void finishRewardedVideo() {
        OnRewardedVideoRewarded();
        OnRewardedVideoClosed();
    }
    void finishLoadingInterstitial() {
        interstitialReady = true;
        OnInterstitialReady();
    }

    void init(const std::string&, const std::vector<platform::AdUnit>&) override {}
    bool isRewardedVideoAvailable() const override { return rewardedAvailable; }
    void showRewardedVideo() override {
        ++rewardedShown;
        OnRewardedVideoOpened();
    }
    void loadInterstitial() override { ++interstitialLoads; }
    bool isInterstitialReady() const override { return interstitialReady; }
    void showInterstitial() override {
        ++interstitialsShown;
        interstitialReady = false;
        OnInterstitialOpened();
    }
    void loadBanner(platform::BannerEdge) override { ++bannerLoads; }
    void displayBanner() override { ++bannersDisplayed; }
    void hideBanner() override {}
};

// It is ready when the test raises OnInitialized, and answers no purchase by itself.
struct Store : platform::Store {
    std::vector<platform::StoreProduct> shelf;
    int initializations = 0;

    void initialize(const std::vector<platform::ProductDefinition>& catalogue) override {
        ++initializations;
        shelf.clear();
        for (const auto& definition : catalogue) shelf.push_back({definition});
    }
    const std::vector<platform::StoreProduct>& products() const override { return shelf; }
    void purchase(const std::string&) override {}
    void confirm(const std::string&) override {}
    platform::SubscriptionInfo readSubscription(const platform::StoreProduct&, const std::string&) const override {
        return {};
    }
};

// Keeps every call for the test to answer, in any order.
struct Cloud : platform::Cloud {
    struct Call {
        std::string function;
        std::function<void(const platform::CloudReply&)> answer;
    };
    std::vector<Call> calls;

    void checkDependencies(std::function<void(platform::CloudStatus)> done) override {
        done(platform::CloudStatus::Available);
    }
    void call(const std::string& function, const platform::PlainMap&,
              std::function<void(const platform::CloudReply&)> done) override {
        calls.push_back({function, std::move(done)});
    }
};

struct RemoteConfig : platform::RemoteConfig {
    platform::PlainMap remote;

    void setCustomUserID(const std::string&) override {}
    void fetch() override { OnFetchCompleted(platform::ConfigOrigin::Remote); }
    const platform::PlainMap& values() const override { return remote; }
};

struct Reachability : platform::Reachability {
    bool online = true;

    bool isNetworkReachable() const override { return online; }
};

// Knows how loud each clip that it was given is now.
struct Audio : platform::Audio {
    std::map<std::string, Source> sourceOf;
    std::map<Source, float> volumes;
    bool silent = false;

    float loudnessOf(const std::string& clip) { return volumes.try_emplace(sourceOf.at(clip), 1).first->second; }

    void play(Source source, const std::string& clip, bool) override { sourceOf[clip] = source; }
    void loopAfter(Source source, const std::string& clip, const std::string&) override { sourceOf[clip] = source; }
    void playOneShot(Source source, const std::string& clip) override { sourceOf[clip] = source; }
    void stop(Source source) override {
        std::erase_if(sourceOf, [source](const auto& entry) { return entry.second == source; });
    }
    void setVolume(Source source, float volume) override { volumes[source] = volume; }
    bool isSilent() const override { return silent; }
};

} // namespace scripted
