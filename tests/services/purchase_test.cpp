/*
 * Checks that a purchase is granted once, however the game ends between the store's answer, the
 * save and the confirmation to the store. The sandbox store keeps its state in a ledger file
 * beside the save, and some tests write that file themselves to set the store and the save apart.
 * Where the store's own timing matters, a scripted store replaces the sandbox. Callbacks and the
 * failure event write into one shared list, so their order is tested as well.
 */
#include "core/platform_info.h"
#include "driver/sight.h"
#include "engine/base/text.h"
#include "services/iap_controller.h"
#include "support/game_test.h"
#include "support/scripted_services.h"
#include "ui/popup_ui_controller.h"

#include <gmock/gmock.h>

#include <fstream>

namespace haulton {
namespace {

using platform::PurchaseFailure;
using testing::ElementsAre;

const std::string Pack = "test.diamonds", Pass = "test.pass", Trophy = "test.trophy";
constexpr int PackSize = 70;

class Purchase : public GameTest {
protected:
    Purchase() {
        auto& products = data.document<PlatformProfile>().platformInfo.front().inAppPurchaseInfo;
        products.push_back({Pack, IAPItemType::Consumable, IAPCurrencyType::PCoin, PackSize});
        products.push_back({Pass, IAPItemType::Subscription, IAPCurrencyType::Feature});
        products.push_back({Trophy, IAPItemType::NonConsumable, IAPCurrencyType::Item});
        // A failed or cancelled purchase leaves two entries in the list: the word from its
        // callback, then the reason from this event.
        IAPController::OnPurchaseFail.subscribe(
            &log, [this](const std::string&, const std::string& reason) { outcomes.push_back(reason); });
    }

    static IAPController& iap() { return *IAPController::Instance; }
    std::string ledgerFile() const { return rig.options.saveFolder + "/sandbox-store.json"; }

    // As the shop does it. The sandbox's sheet is answered at once.
    void buy(const std::string& product, bool confirm = true) {
        // The flag is captured by value because the presenter keeps this function after buy() has
        // returned.
        platform::services().presenter.showPurchaseSheet = [confirm](const platform::PurchaseSheet& sheet) {
            confirm ? sheet.confirm() : sheet.cancel();
        };
        const auto note = [this](const char* outcome) { return [this, outcome] { outcomes.push_back(outcome); }; };
        // The popup is put up before the purchase starts, so isBlocked() can tell whether an
        // outcome took it away.
        PopupUIController::Instance->showConnecting();
        iap().purchaseProduct(product, note("success"), nullptr, note("fail"), note("cancel"));
    }

    void killAndStart() {
        rig.kill();
        rig.start();
        frames(3);
    }

    bool isBlocked() {
        wait(1);
        return engine::contains(driver::Sight::take().popups, "uiPopup_connecting");
    }

    std::vector<std::string> takeOutcomes() { return std::exchange(outcomes, {}); }

    std::vector<std::string> outcomes;
};

TEST_F(Purchase, AKillBetweenTheStoresAnswerAndTheSaveGivesItOnceAtTheNextStart) {
    const int before = hub().diamonds();
    frames(1);
    buy(Pack);
    ASSERT_EQ(hub().diamonds(), before + PackSize);

    // No frame passes between the grant and this kill, so the purchase is still unconfirmed when
    // the game ends.
    rig.kill();
    rig.start();
    // Killed once more, perhaps while the purchase is still held.
    for (int start = 0; start < 3; ++start) {
        killAndStart();
        EXPECT_EQ(hub().diamonds(), before + PackSize);
        // Three starts in a row must leave the balance at 70 above the beginning and the count at
        // one.
        EXPECT_EQ(iap().getNumPurchases(), 1);
    }
    EXPECT_FALSE(log.has("Payload")) << "a receipt was logged";
}

TEST_F(Purchase, AKillBetweenTheSaveAndTheConfirmationDoesNotPayTwice) {
    const int before = hub().diamonds();
    frames(1);
    buy(Pack);
    const auto unconfirmed = engine::readFile(ledgerFile());
    // This one frame confirms the purchase. The assertion below makes sure that the ledger did
    // change, or putting the old text back would test nothing.
    frames(1);
    ASSERT_NE(engine::readFile(ledgerFile()), unconfirmed);
    // Puts the store back to before the confirmation while the save already holds the diamonds.
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // kill.
    std::ofstream(ledgerFile()) << *unconfirmed;

    killAndStart();
    EXPECT_EQ(hub().diamonds(), before + PackSize);
    EXPECT_FALSE(iap().HasBoughtAnyIAP()) << "the pack was not confirmed";

    // A new purchase of the same pack isn't mistaken for the old one: the balance goes from 70 to
    // 140 above the beginning.
    buy(Pack);
    EXPECT_EQ(hub().diamonds(), before + 2 * PackSize);
    EXPECT_EQ(iap().getNumPurchases(), 2);
}

TEST_F(Purchase, WhatIsOwnedForGoodIsGrantedOnceForEachSave) {
    frames(1);
    buy(Trophy);
    restart();
    buy(Trophy);
    EXPECT_THAT(takeOutcomes(), ElementsAre("success", "fail", "DuplicateTransaction"));

    // Carries the store's ledger over to a fresh save. The store knows the trophy but the save
    // doesn't, so it is granted there once and then refused as a duplicate.
    const auto receipts = engine::readFile(ledgerFile());
    startAfresh();
    std::ofstream(ledgerFile()) << *receipts;
    restart();
    buy(Trophy);
    buy(Trophy);
    EXPECT_THAT(takeOutcomes(), ElementsAre("success", "fail", "DuplicateTransaction"));
    EXPECT_EQ(iap().getNumPurchases(), 0);
}

TEST_F(Purchase, ASubscriptionLastsAcrossRunsUntilItExpires) {
    frames(1);
    EXPECT_FALSE(iap().isSubscribed(Pass));
    buy(Pass);
    // 29 days in seconds. With 24 hours left, the term comes to 30 days, and the two further days
    // below make 31, past its end.
    restart(29 * 86400);
    EXPECT_TRUE(iap().isSubscribed(Pass));
    EXPECT_NEAR(iap().getSubscriptionRemainingTime(Pass)->totalHours(), 24, 0.1);

    restart(2 * 86400);
    EXPECT_FALSE(iap().isSubscribed(Pass));
    EXPECT_TRUE(iap().isSubscriptionExpired(Pass));
    buy(Pass);
    EXPECT_TRUE(iap().isSubscribed(Pass));
}

TEST_F(Purchase, EveryOutcomeIsReportedAndTakesTheConnectingPopupAway) {
    const int before = hub().diamonds();
    buy(Pack, false);
    EXPECT_THAT(takeOutcomes(), ElementsAre("cancel", "UserCancelled"));
    EXPECT_FALSE(isBlocked());
    buy("no.such.product");
    EXPECT_THAT(takeOutcomes(), ElementsAre("fail", "ProductUnavailable"));
    EXPECT_FALSE(isBlocked());

    scripted::Store* store = nullptr;
    // Runs during the restart below, which is what fills in the pointer. Until then it is null.
    rig.options.prepare = [&](platform::Services& to) { store = scripted::install<scripted::Store>(to.store); };
    restart();
    // The scripted store has not reported that it is ready, so the purchase fails at once and
    // doesn't wait.
    buy(Pack);
    EXPECT_THAT(takeOutcomes(), ElementsAre("fail", "PurchasingUnavailable"));
    EXPECT_FALSE(isBlocked());

    // A failed start of the store is tried again by itself, within 2.1 seconds here.
    store->OnInitializeFailed(platform::StoreInitFailure::PurchasingUnavailable);
    wait(2.1);
    EXPECT_EQ(store->initializations, 2);
    store->OnInitialized();

    buy(Pack);
    EXPECT_TRUE(isBlocked());
    // A deferred payment frees the screen but is no outcome. The list below holds only the later
    // refusal.
    store->OnPurchaseDeferred(Pack);
    EXPECT_FALSE(isBlocked());
    store->OnPurchaseFailed(Pack, PurchaseFailure::PaymentDeclined);
    EXPECT_THAT(takeOutcomes(), ElementsAre("fail", "PaymentDeclined"));
    EXPECT_EQ(hub().diamonds(), before);
}

TEST(Receipt, OnlyAWellFormedOneOfAKnownStorePasses) {
    // A GooglePlay payload has to be JSON text that itself holds "json", so "{}" fails. An
    // AppleAppStore payload may be empty but must be text, so null fails.
    const std::pair<const char*, bool> cases[] = {
        {R"({"Store": "GooglePlay", "Payload": "{\"json\": \"\"}"})", true},
        {R"({"Store": "AppleAppStore", "Payload": ""})", true},
        {R"({"Store": "GooglePlay", "Payload": "{}"})", false},
        {R"({"Store": "GooglePlay", "Payload": "garbage"})", false},
        {R"({"Store": "AppleAppStore", "Payload": null})", false},
        {R"({"Store": "Corner shop", "Payload": ""})", false},
        {R"({"Store": 1, "Payload": ""})", false},
        {"[]", false},
        {"{", false},
    };
    for (const auto& [receipt, passes] : cases)
        EXPECT_EQ(IAPController::checkIfProductIsAvailableForSubscriptionManager(receipt), passes) << receipt;
}

} // namespace
} // namespace haulton
