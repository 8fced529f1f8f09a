/*
 * Drives the redeeming of a code for a truck from end to end: a link comes in by the scanner or
 * from the platform, is checked, followed if it is a web address, and sent to the claim function,
 * whose reply gives the truck and is then confirmed. A loopback server plays both the website and
 * the cloud functions in most tests, while a scripted cloud takes over where the moment of a reply
 * matters. The fixture gathers each reported failure in one list, so a test can compare reasons in
 * the order they came. Truck counts taken before and after show whether anything was granted.
 */
#include "driver/sight.h"
#include "engine/base/text.h"
#include "missions/views/event_mission_popup_info.h"
#include "platform/camera.h"
#include "services/deep_link_controller.h"
#include "services/views/qr_reader.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/qr_picture.h"
#include "support/scripted_services.h"
#include "vehicles/vehicles_controller.h"

#include <gmock/gmock.h>

namespace haulton {
namespace {

using Reason = DeepLinkFailReason;
using testing::ElementsAre;

const std::string Code = "SECRET1234";
const std::string Link = "haulton://code/" + Code;
const std::string Granted = R"({"v": "truck_boxVan"})";

class CodeClaim : public GameTest {
protected:
    CodeClaim() {
        // The base address ends in "/fn", so a call of the function "claim" arrives at the server
        // as "/fn/claim".
        rig.options.settings = {"cloudFunctionsURL=" + server.url("/fn"), "camera=" + picture()};
        // Web links to the loopback server pass as code links only because this prefix is
        // accepted.
        data.document<DeepLinkProfile>().acceptDeepLinkPrefixes.push_back(server.url("/c/"));
        GameController::OnDeepLinkClaimFailed.subscribe(&log, [this](Reason reason) { failures.push_back(reason); });
    }

    std::string picture() const { return rig.options.saveFolder + "/camera.png"; }
    static std::size_t trucks() { return gameData().vehicleJobData.size(); }
    static bool isUsedUp() { return DeepLinkController::Instance->isDeepLinkPresent(Code); }
    // Whether the log or the analytics events give the code away.
    bool tellsTheCode() const {
        // An analytics file that can't be read counts as telling the code, so the check can't pass
        // merely because nothing was written.
        const auto events = engine::readFile(rig.options.saveFolder + "/analytics.jsonl");
        return log.has(Code) || !events || events->find(Code) != std::string::npos;
    }
    // The game is started by the link, which it takes up once it is up.
    void open(const std::string& link) {
        // The hook is copied before it is replaced, because the new one calls it first. Without
        // that, a scripted service installed by a test would be lost in this restart.
        const auto prepared = rig.options.prepare;
        rig.options.prepare = [prepared, link](platform::Services& services) {
            if (prepared) prepared(services);
            services.cloud->receiveLink(link);
        };
        restart();
        // Put back so that a later restart doesn't deliver the link a second time.
        rig.options.prepare = prepared;
        frames(2);
    }
    // The scanner found a code of the game's own scheme.
    static void scan(const std::string& link) { QRReader::OnCodeDetected(link, "haulton://code/"); }

    bool isBlocked() {
        // Time moves on by this wait, which matters to tests that count towards a timeout.
        wait(1);
        return engine::contains(driver::Sight::take().popups, "uiPopup_connecting");
    }

    scripted::Cloud& scriptTheCloud() {
        // Services are set up while the game starts, hence the restart. The cast below holds only
        // because this hook has just put a scripted::Cloud in place.
        rig.options.prepare = [](platform::Services& services) { scripted::install<scripted::Cloud>(services.cloud); };
        restart();
        return static_cast<scripted::Cloud&>(*platform::services().cloud);
    }

    LoopbackServer server;
    std::vector<Reason> failures;
};

TEST_F(CodeClaim, APictureOfAQRCodeEndsInOneTruckAndOneConfirmation) {
    writeQrPicture(picture(), server.url("/c/poster"));
    // The poster's address holds no code itself. It redirects to "/c/SECRET1234", and the code is
    // taken from where the redirect ends.
    server.answer("/c/poster", {.redirectTo = "/c/" + Code});
    server.answer("/fn/claim", {Granted});
    const std::size_t before = trucks();

    for (const char* button : {"btn_keys", "btn_scanCode"}) {
        wait(1);
        hand.tap(button);
    }
    rig.settle();

    // Doubled braces are literal ones to fmt. The requests are compared as text, so the order of
    // the keys and the lack of spaces count too.
    const std::string parameters = fmt::format(R"({{"code":"{0}","push":true,"uID":"{1}"}})", Code, gameData().ID);
    // ElementsAre with a single element also proves that the request was made just once.
    EXPECT_THAT(server.requests("/fn/claim"), ElementsAre(parameters));
    EXPECT_THAT(server.requests("/fn/confirmClaim"), ElementsAre(parameters));
    EXPECT_EQ(trucks(), before + 1);
    EXPECT_FALSE(isBlocked());
    EXPECT_EQ(driver::Sight::take().state, "DrawResult");
    EXPECT_FALSE(platform::services().camera->isPlaying());

    // The same code comes back through a restart. It is refused as used from what the game has
    // kept, so the server still counts one claim.
    open(Link);
    rig.settle();
    EXPECT_THAT(failures, ElementsAre(Reason::Used));
    EXPECT_EQ(server.requests("/fn/claim").size(), 1u);
    EXPECT_EQ(trucks(), before + 1);
    EXPECT_FALSE(tellsTheCode());
}

TEST_F(CodeClaim, AHostileReplyEndsInItsMessageAndNoTruck) {
    // Each row is one reply to the same claim. Several name a valid truck and must fail all the
    // same: the oversized body, the one with status 500 and the one that also carries an error.
    // The final refusal has to stay last, since it uses up the code and a later scan would be
    // refused before reaching the server.
    const struct {
        const char* what;
        LoopbackServer::Answer answer;
        Reason reason = Reason::ServerError;
    } cases[] = {
        {"garbage", {"\xff\xfe<html>"}},
        {"no map", {R"(["truck_boxVan"])"}},
        {"endless nesting", {R"({"v":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"}},
        {"a huge body", {R"({"v": "truck_boxVan", "padding": ")" + std::string(4'000'000, 'x') + "\"}"}},
        {"no truck", {"{}"}},
        {"an unknown truck", {R"({"v": "truck\nunknown"})"}},
        {"a truck that is no text", {R"({"v": 7})"}},
        {"a failing server", {.body = Granted, .status = 500}},
        {"a redirect", {.redirectTo = "/elsewhere"}},
        {"an error of its own", {R"({"v": "truck_boxVan", "error": "no such code: SECRET1234"})"}},
        {"silence", {.silent = true}, Reason::TimeOut},
        {"a final refusal", {R"({"error": "RedeemedByOthers"})"}, Reason::Unavailable},
    };
    // The target of the redirect would grant a truck, so a claim that followed it would show up in
    // the count.
    server.answer("/elsewhere", {Granted});
    const std::size_t before = trucks();

    for (const auto& [what, answer, reason] : cases) {
        SCOPED_TRACE(what);
        server.answer("/fn/claim", answer);
        // Counted before the scan, so that the loop below can run the game until this claim has
        // reached the server. It fails at once if the game stops resolving the link before that.
        const std::size_t asked = server.requests("/fn/claim").size();
        scan(Link);
        while (server.requests("/fn/claim").size() == asked) ASSERT_TRUE(hub().isResolvingDeepLink());
        // Without a reply only the clock can end the claim, and 61 seconds is past its limit.
        answer.silent ? skip(61) : rig.settle();

        // Taking the list leaves it empty, so each row is judged by its own failure alone.
        EXPECT_THAT(std::exchange(failures, {}), ElementsAre(reason));
        EXPECT_EQ(trucks(), before);
        EXPECT_FALSE(isBlocked());
        // Only the final refusal marks the code as used. After the other failures it can be
        // claimed again, which lets every row scan the same link.
        EXPECT_EQ(isUsedUp(), reason == Reason::Unavailable);
        if (answer.silent) restart();
    }
    EXPECT_TRUE(server.requests("/fn/confirmClaim").empty());
    EXPECT_FALSE(tellsTheCode());
    // The unknown truck's name holds a line break once its JSON is parsed, and that must not reach
    // the log as it is.
    EXPECT_FALSE(log.has("\n"));
}

TEST_F(CodeClaim, AHostileLinkEndsInItsMessageAndIsNeverClaimed) {
    server.answer("/c/loop", {.redirectTo = "/c/loop"});
    server.answer("/c/file", {.redirectTo = "file:///etc/passwd"});
    server.answer("/c/astray", {.redirectTo = "/other/" + Code});
    server.answer("/c/huge", {std::string(4'000'000, 'x')});
    server.answer("/c/silent", {.silent = true});
    LoopbackServer untrusted = LoopbackServer::untrusted();
    const struct {
        std::string text, prefix;
        Reason reason;
    } cases[] = {
        {server.url("/c/loop"), server.url("/c/"), Reason::ServerError},
        {server.url("/c/file"), server.url("/c/"), Reason::ServerError},
        {server.url("/c/huge"), server.url("/c/"), Reason::ServerError},
        {server.url("/c/astray"), server.url("/c/"), Reason::Invalid},
        {server.url("/c/two\r\nlines"), server.url("/c/"), Reason::Invalid},
        {"http://haulton.example@" + server.url("/c/lookalike").substr(7), "http://haulton.example", Reason::Invalid},
        {"https://haulton.example.evil.example/c/1", "https://haulton.example", Reason::Invalid},
        {untrusted.url("/c/" + Code), untrusted.url("/c/"), Reason::ServerError},
        {server.url("/c/silent"), server.url("/c/"), Reason::ServerError},
    };

    for (const auto& [text, prefix, reason] : cases) {
        SCOPED_TRACE(text);
        QRReader::OnCodeDetected(text, prefix);
        text.ends_with("/silent") ? skip(61) : rig.settle();
        EXPECT_THAT(std::exchange(failures, {}), ElementsAre(reason));
        EXPECT_FALSE(isBlocked());
    }
    // The first request and five redirects followed make six, after which the loop is given up.
    EXPECT_EQ(server.requests("/c/loop").size(), 6u);
    // The lookalike is refused from its text alone, before anything is fetched.
    EXPECT_TRUE(server.requests("/c/lookalike").empty());
    EXPECT_TRUE(untrusted.requests("/c/" + Code).empty()) << "its certificate was taken on trust";

    // These arrive from the platform instead of the scanner: a link with no code, the scheme in
    // capitals, and a foreign host that starts like the real one.
    for (const char* link : {"haulton://code/", "HAULTON://code/1", "https://haulton.example.evil.example/c/1"}) {
        open(link);
        EXPECT_THAT(std::exchange(failures, {}), ElementsAre(Reason::Invalid)) << link;
    }
    EXPECT_TRUE(server.requests("/fn/claim").empty());
    EXPECT_FALSE(tellsTheCode());
}

TEST_F(CodeClaim, AReplyCountsOnlyForTheClaimThatAskedForIt) {
    scripted::Cloud& cloud = scriptTheCloud();
    const platform::CloudReply granted{platform::parsePlainMap(Granted)};
    const std::size_t before = trucks();

    scan(Link);
    // Lets the first claim time out while its call stays open, so that its answer can come late.
    skip(61);
    scan(Link);
    cloud.calls.at(0).answer(granted);
    EXPECT_EQ(trucks(), before);

    // A second link during an open claim is refused as invalid, and the connecting popup stays up
    // for the claim that is still waiting.
    scan("haulton://code/another");
    EXPECT_TRUE(isBlocked());
    EXPECT_THAT(failures, ElementsAre(Reason::TimeOut, Reason::Invalid));

    // The same answer is given twice and must pay once. Calls 0 and 1 are the two claims, so the
    // confirmation, sent a frame later, is call 2.
    cloud.calls.at(1).answer(granted);
    cloud.calls.at(1).answer(granted);
    EXPECT_EQ(trucks(), before + 1);
    EXPECT_EQ(cloud.calls.size(), 2u) << "confirmed before the truck was saved";
    frames(1);
    EXPECT_EQ(cloud.calls.at(2).function, "confirmClaim");
}

TEST_F(CodeClaim, ACodeOutlastsAKillAMissingNetworkAndAMissingBackEnd) {
    scriptTheCloud();
    scan(Link);
    frames(1);
    rig.kill();

    // With the settings and the hook gone, the next run has neither a functions address nor the
    // scripted cloud.
    rig.options.settings.clear();
    rig.options.prepare = nullptr;
    rig.start();
    scan(Link);
    rig.settle();
    // Swapped in the running game with no restart, so the connection has to be looked up at the
    // time of the scan.
    scripted::install<scripted::Reachability>(platform::services().reachability)->online = false;
    scan(Link);
    EXPECT_THAT(failures, ElementsAre(Reason::ServerError, Reason::NoInternetConnection));
    EXPECT_FALSE(isUsedUp());
}

TEST_F(CodeClaim, ALinkThatStartsTheGameIsClaimedOnceItIsUp) {
    server.answer("/fn/claim", {Granted});
    const std::size_t before = trucks();
    rig.options.prepare = [](platform::Services& services) { services.cloud->receiveLink(Link); };
    restart();
    rig.settle();
    EXPECT_EQ(trucks(), before + 1);
}

// It is taken up at the game's next start, or at the tutorial's save point, and is never half claimed.
TEST_F(CodeClaim, ALinkThatArrivesWhileTheGameRunsWaitsAndCostsNothing) {
    server.answer("/fn/claim", {Granted});
    const std::size_t before = trucks();
    // Unlike open(), this hands the link to a game that is already running. It is only stored, and
    // the restart below claims it.
    rig.application().receiveLink(Link);
    rig.settle();
    EXPECT_TRUE(server.requests("/fn/claim").empty());
    EXPECT_THAT(failures, testing::IsEmpty());
    EXPECT_FALSE(isBlocked());
    EXPECT_FALSE(isUsedUp());
    EXPECT_EQ(*DeepLinkController::DeepLink, Link);

    open(Link);
    rig.settle();
    EXPECT_EQ(trucks(), before + 1);
}

TEST_F(CodeClaim, ATruckThatALinkBringsIsNotHiddenByAnOpenList) {
    server.answer("/fn/claim", {Granted});
    EventMissionPopupInfo::Instance->showPopupEventMission();
    wait(1);
    scan(Link);
    rig.settle();
    wait(6);
    EXPECT_EQ(driver::Sight::take().state, "DrawResult");
    EXPECT_THAT(driver::Sight::take().popups, testing::IsEmpty());
}

} // namespace
} // namespace haulton
