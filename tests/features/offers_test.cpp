/*
 * Follows a chain of limited offers from its start, through purchase or neglect, to its end and
 * round again. The fixture lays out four offers in which buying the first leads to two others and
 * ignoring it leads to the last. Tests steer the chain by level, by clock and restart, and by
 * delivering purchases as the store would, and then ask which offers are unlocked.
 */
#include "support/wallet_test.h"

#include "core/platform_info.h"
#include "features/promotional_iap_controller.h"
#include "services/iap_controller.h"
#include "vehicles/vehicles_controller.h"

namespace haulton {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
// In seconds, the unit that restart takes.
constexpr double Hour = 3600;

class Offers : public WalletTest {
protected:
    // A suffix is joined to the prefix "x.", so "big" unlocks x.big. The 60.9 minutes are there
    // for their fraction, which has to be dropped.
    Offers() {
        data.document<PromotionalIAPProfile>() = {"x.",
                                                  {{.productID_android = "x.start",
                                                    .vehicleIDs = {truck},
                                                    .currencies = {{Diamond, 100}},
                                                    .frags = {{PartsR, 9}},
                                                    .time_mins_expiry = 60.9f,
                                                    .boughtUnlockIDSuffixes = {"big", "elite"},
                                                    .unboughtUnlockIDSuffixes = {"last"},
                                                    .startPoint = true},
                                                   {.productID_android = "x.big"},
                                                   {.productID_android = "x.elite", .requestPlayerLv = 2},
                                                   {.productID_android = "x.last", .endPoint = true}}};
    }

    static PromotionalIAPController& chain() { return *PromotionalIAPController::Instance; }
    static std::vector<std::string> onOffer() {
        std::vector<std::string> IDs;
        for (const PromotionalIAP* offer : chain().getUnlockedIAPs()) IDs.push_back(offer->productID());
        return IDs;
    }
    // Raises the success event directly, so contents can be granted without a store or a purchase
    // before it.
    static void deliver(const char* productID, IAPCurrencyType kind = IAPCurrencyType::Package) {
        IAPController::OnPurchaseSuccess({.productIdentifier = productID, .purchasedPointType = kind}, false);
    }

    // Set before the constructor's body runs, which already uses it; the base class has loaded the
    // data by then.
    const std::string truck = data.table<VehicleProfile>().back().ID;
};

TEST_F(Offers, TheChainWaitsForItsLevelAndReportsEachOfferOnce) {
    data.document<PromotionalIAPProfile>().promotionalIAPs[0].requestPlayerLv = 2;
    startAfresh();
    // The game that the fixture started, before the level was asked for, may have reported this
    // offer, so the count is compared with what it was here.
    const int shownInTheFirstGame = sent("promoIAP x.start=shown");
    EXPECT_THAT(onOffer(), IsEmpty());
    hub().addExp(hub().getLvExp(2), false);
    EXPECT_EQ(chain().getRemainingTime("x.start"), engine::TimeSpan::fromHours(1));
    // Asked again on purpose: looking at the offer twice must not report it twice.
    onOffer();
    restart();
    EXPECT_THAT(onOffer(), ElementsAre("x.start"));
    EXPECT_EQ(sent("promoIAP x.start=shown"), shownInTheFirstGame + 1);
}

TEST_F(Offers, APurchaseGrantsTheContentsAndUnlocksTheFollowUpsThatTheLevelAllows) {
    hold(0, Diamond);
    const auto units = [&] { return VehiclesController::Instance->getVehicleData(truck).subVehicleDatas.size(); };
    const auto before = units();
    // The same product arrives as two kinds, and just one of them may pay: 100 diamonds, not 200.
    deliver("x.start", IAPCurrencyType::Item);
    deliver("x.start");
    restart();
    EXPECT_EQ(hub().diamonds(), 100);
    EXPECT_EQ(parts(PartsR), 9);
    EXPECT_EQ(units(), before + 1);
    // x.elite is unlocked by the purchase as well, but it asks for level 2.
    EXPECT_THAT(onOffer(), ElementsAre("x.big"));
    EXPECT_EQ(sent("promoIAP x.start=bought"), 1);
}

TEST_F(Offers, AnIgnoredChainRunsToItsEndRestsAndStartsOver) {
    restart(7 * 24 * Hour);
    EXPECT_THAT(onOffer(), ElementsAre("x.last"));
    // After a week away the last offer still has nearly its full day, so its time runs from the
    // return and not from the moment the first one ended.
    EXPECT_GT(chain().getRemainingTime("x.last"), engine::TimeSpan::fromHours(23.9));
    restart(119 * Hour);
    EXPECT_THAT(onOffer(), IsEmpty());
    // Setting the clock back must not end the rest. The next step makes up for it: 119 - 500 + 501
    // hours is 120 hours and a second after x.last came up, and the chain starts again.
    restart(-500 * Hour);
    EXPECT_THAT(onOffer(), IsEmpty());
    restart(501 * Hour + 1);
    EXPECT_THAT(onOffer(), ElementsAre("x.start"));
}

TEST_F(Offers, OneThatHasJustRunOutCannotBeBought) {
    clock.advance(chain().getRemainingTime("x.start").value() + engine::TimeSpan{1});
    // No restart or frame comes between the clock and this call, so the purchase itself has to
    // notice that the time is up. The follow-up for an unbought offer can be bought at once.
    EXPECT_FALSE(chain().buyPromoIAP("x.start"));
    EXPECT_FALSE(log.has("Attempt to buy IAP"));
    EXPECT_TRUE(chain().buyPromoIAP("x.last"));
    EXPECT_TRUE(log.has("Attempt to buy IAP x.last"));
}

TEST_F(Offers, ANewVersionStartsTheChainOver) {
    deliver("x.start");
    rig.editSave([&] {
        // All editions are changed, so the test does not depend on the platform it runs on.
        for (PlatformInfo& edition : data.document<PlatformProfile>().platformInfo) edition.version = "99.0.0";
    });
    EXPECT_THAT(onOffer(), ElementsAre("x.start"));
}

} // namespace
} // namespace haulton
