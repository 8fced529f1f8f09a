/*
 * Checks five small services, mostly by setting up stored or remote state, restarting the game and
 * asking the service what it made of it. They share only the plain game fixture, so each test
 * brings its own server, recorder or outbox. Much of the input is deliberately of the wrong type
 * or out of range, and the expected result is a fallback value instead of a failure.
 */
#include "core/platform_info.h"
#include "engine/assets/localization.h"
#include "engine/save/preferences.h"
#include "platform/notifications.h"
#include "services/flurry_controller.h"
#include "services/localization_controller.h"
#include "services/notification_controller.h"
#include "services/rating_controller.h"
#include "services/remote_config_controller.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/outbox.h"

namespace haulton {
namespace {

using Services = GameTest;

TEST_F(Services, RemoteValuesAreTypedCheckedAndKeptForARunWithoutTheServer) {
    LoopbackServer server;
    server.answer("/config", {R"({"whole": 8, "round": 24.0, "half": 0.5, "vast": 1e300, "on": true, "text": "7"})"});
    rig.options.settings = {"remoteConfigURL=" + server.url("/config")};
    // The type of the fallback decides which type is asked for: -1 asks for a whole number, -1.f
    // for a float and false for a flag.
    const auto value = [](const char* key, auto fallback) {
        return RemoteConfigController::Instance->getValue(key, fallback);
    };

    // The first round loads from the server. Its last line turns the server's answer into
    // something that is not JSON, so the second round has to give the same values from the cache.
    for (const char* origin : {"New settings loaded", "using cached values"}) {
        restart();
        rig.settle();
        EXPECT_TRUE(RemoteConfigController::Instance->isInited() && log.has(origin)) << origin;
        EXPECT_EQ(value("whole", -1.f), 8.f);
        EXPECT_EQ(value("round", -1), 24);
        EXPECT_TRUE(value("on", false));
        // As whole numbers these all fall back: 0.5 has a fraction, 1e300 is out of range, true
        // and "7" have other types, and the last key doesn't exist. 24.0 passes above because
        // nothing is lost.
        for (const char* key : {"half", "vast", "on", "text", "absent"}) EXPECT_EQ(value(key, -1), -1) << key;
        // 1e300 is also beyond the largest float, about 3.4e38, so it falls back instead of
        // becoming infinity.
        EXPECT_EQ(value("vast", -1.f), -1.f);
        server.answer("/config", {"<html>"});
    }
}

// Every value reaches the service as text, an absent one absent; before its start the agent sends nothing.
TEST_F(Services, AnEventReachesTheAnalyticsAsTextAndOnlyOnceTheAgentHasStarted) {
    // Writes each call into one list and marks its kind in the name, so a single comparison covers
    // kind, order and parameters.
    struct Recorder : platform::Analytics {
        void start(const Session&) override {}
        int agentVersion() const override { return 1; }
        platform::EventStatus logEvent(const std::string& name, const platform::EventParameters& with,
                                       bool timed) override {
            sent.emplace_back(name + (timed ? " timed" : ""), with);
            return platform::EventStatus::Recorded;
        }
        void endTimedEvent(const std::string& name, const platform::EventParameters& with) override {
            sent.emplace_back(name + " ended", with);
        }
        platform::EventStatus logPayment(const platform::Payment& payment,
                                         const platform::EventParameters& with) override {
            sent.emplace_back(payment.productId + " paid", with);
            // Differs from the status of the events, so the log shows whether a payment's own
            // result was passed on.
            return platform::EventStatus::Failed;
        }
        std::vector<std::pair<std::string, platform::EventParameters>> sent;
    };
    auto recorder = std::make_unique<Recorder>();
    // Taken before the move. Moving the unique_ptr hands over ownership but leaves the recorder
    // where it is, so the reference stays good as long as the service keeps it.
    const auto& sent = recorder->sent;
    platform::services().analytics = std::move(recorder);
    const AnalyticsParams values{{"lv", 3}, {"map", MapType::Map2}, {"on", true}, {"sku", "pack"}, {"gone", nullptr}};

    FlurryController agent;
    agent.logEvent("early", values);
    agent.logPayment({.productId = "early"}, {});
    EXPECT_TRUE(sent.empty());

    log.clear();
    agent.init();
    agent.logEvent("lv_up", values);
    agent.logTimedEvent("timed", {});
    agent.endTimedEvent("timed", {});
    agent.logPayment({.productId = "pack"}, {});
    using Texts = platform::EventParameters;
    EXPECT_THAT(
        sent,
        testing::ElementsAre(
            std::pair{std::string("lv_up"),
                      Texts{{"lv", "3"}, {"map", "Map2"}, {"on", "True"}, {"sku", "pack"}, {"gone", std::nullopt}}},
            std::pair{std::string("timed timed"), Texts{}}, std::pair{std::string("timed ended"), Texts{}},
            std::pair{std::string("pack paid"), Texts{}}));
    // The plain and the timed event make two. Ending a timed event returns no status and so adds
    // no line.
    EXPECT_EQ(log.count("FC - Log event status: Recorded"), 2);
    EXPECT_EQ(log.count("FC - Log event status: Failed"), 1);
}

TEST_F(Services, OneBadNotificationNumberDoesNotSaveTheOthers) {
    Outbox outbox;
    outbox.standInFor(platform::services());
    NotificationController& notifications = *NotificationController::Instance;
    // The time is an hour past, so the last argument decides and it fires 3 minutes from now. The
    // later one asks for 90 minutes, which is more than 3, and keeps them.
    notifications.setNotification("past", "Title", "Text", clock.now().addHours(-1), 3);
    // Sits between two good numbers, so both taking the next number and removing them all have to
    // get past it. The second notification still gets number 2.
    gameData().notifications.push_back("twelve");
    notifications.setNotification("later", "Title", "Text", 90.0, 3);
    EXPECT_EQ(outbox.scheduled.at(1).fireTime, clock.now().addMinutes(3));
    EXPECT_EQ(outbox.scheduled.at(2).fireTime, clock.now().addMinutes(90));

    notifications.removeAllNotification();
    EXPECT_TRUE(outbox.scheduled.empty());
    EXPECT_TRUE(gameData().notifications.empty());
}

// There are two languages.
TEST_F(Services, TheStoredLanguageComesBackAndOneOutOfRangeFallsBack) {
    const struct {
        int stored, selected;
        bool warned;
    } cases[] = {{1, 1, false}, {2, 0, true}, {9, 1, false}, {-1, 0, true}};
    for (const auto& [stored, selected, warned] : cases) {
        LocalizationController::Instance->saveLocalization(stored);
        // Cleared after saving, so that only a warning from the coming start is counted.
        log.clear();
        restart();
        EXPECT_EQ(engine::Localization::selected(), selected) << stored;
        EXPECT_EQ(log.has("may not happen, no target localization"), warned) << stored;
    }
}

TEST_F(Services, TheRatingIsAskedForOnceInEachVersionAndNotTooEarly) {
    const auto ask = [] {
        RatingController::Instance->showRating(false);
        return RatingController::Instance->isRatingDoneForCurrentVersion();
    };
    EXPECT_FALSE(ask());
    // The first request was turned down because the player's level was below the minimum. Lowering
    // it to 1 lets the second through.
    hub().ratingMinLv = 1;
    EXPECT_TRUE(ask());

    restart();
    ask();
    EXPECT_TRUE(log.has("Rating is already done for this version."));
    // The mark survives a restart but belongs to a version, so changing the version alone makes
    // the rating open again.
    data.document<PlatformProfile>().platformInfo.front().version = "9.0.0";
    EXPECT_FALSE(RatingController::Instance->isRatingDoneForCurrentVersion());
}

} // namespace
} // namespace haulton
