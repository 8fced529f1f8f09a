/*
 * Checks that a widget locked for an ad ignores taps until the ad is over, whether it runs out,
 * fails to show or is closed. Each ending gets a full round of locking, asking and unlocking.
 */
#include "services/ad_mediation_controller.h"
#include "services/watch_ad_controller.h"
#include "shell_test.h"
#include "ui/views/ad_lock.h"
#include "ui/views/hud.h"

using namespace haulton;

namespace {

class AdLock : public ShellTest {
protected:
    AdLock() { rig.options.development = true; }
};

TEST_F(AdLock, HoldsUntilTheAdIsOverHoweverItEnds) {
    ui::Widget& widget = *shell().hud().featureButtons;
    const engine::Action endings[] = {[this] { wait(WatchAdController::Instance->simulationTime); },
                                      [] { AdMediationController::OnIncentivizedAdFailedShowing(); },
                                      [] { AdMediationController::OnIncentivizedAdClosed(); }};
    for (const auto& end : endings) {
        int asked = 0, unlocked = 0;
        const auto ask = [&] {
            ++asked;
            WatchAdController::Instance->showRewardAd(
                "test", [] {}, [] {});
        };
        // The second call meets the lock set by the first, so both counters must end at 1, not 2.
        for (int tap = 0; tap < 2; ++tap) lockDuringAd(widget, ask, [&] { ++unlocked; });
        frames(2);
        EXPECT_FALSE(widget.interactive);
        end();
        frames(2);
        EXPECT_TRUE(widget.interactive);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(unlocked, 1);
    }
    // No ad starts here, so no ending would ever lift a lock.
    lockDuringAd(widget, [] {});
    EXPECT_TRUE(widget.interactive) << "a refusal starts no ad";
}

} // namespace
