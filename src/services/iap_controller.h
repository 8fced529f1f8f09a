#pragma once

#include "engine/base/ordered_map.h"
#include "engine/scene/singleton.h"
#include "platform/store.h"

namespace haulton {

struct InAppPurchaseInfo;

// How a product is displayed, beyond what the store says of it.
struct IAPExtraInfo {
    std::string ID;
    bool b_hidden = false;
    float f_discount = 0;
};

// The game's only door to the store. It grants nothing itself: listeners and callers do. A purchase
// is confirmed to the store only once the save holds its grant, and the save remembers the
// transaction, so that a kill at any moment neither loses it nor pays it twice.
//
// The outcome of purchaseProduct, which hides the connecting popup, may come before the call returns:
// show that popup before the call, or after it only while isAwaiting says so.
class IAPController : public engine::Singleton<IAPController> {
public:
    using ReceiptAction = std::function<void(const platform::StoreProduct&, const std::string& receipt)>;

    static constexpr engine::SecondCopy IfDuplicated{"Duplicated IAPController", engine::log::Level::Warning};
    static constexpr auto SaveID = "Main";

    static inline engine::Event<> OnFinishedInitialization;
    // True when the player did not ask for it in this run, or owned it already.
    static inline engine::Event<const InAppPurchaseInfo&, bool> OnPurchaseSuccess;
    static inline engine::Event<const platform::StoreProduct&> OnPurchaseCompleted;
    // The product and the reason. A cancel is a failure too: OnPurchaseCancel stays silent.
    static inline engine::Event<const std::string&, const std::string&> OnPurchaseFail;
    static inline engine::Event<const std::string&> OnPurchaseCancel;
    // The purchase waits for someone's approval; there is nothing to wait for on screen.
    static inline engine::Event<const std::string&> OnPurchaseDeferred;
    static inline engine::Event<> OnRestoreProductSuccess, OnRestoreProductFail;

    int editorSubscriptionMinutes = 5;

    void InitIAP();
    bool b_inited() const { return storeReady; }
    // Called once the game scene listens; what the store delivers before that is held.
    void startDelivering();

    void purchaseProduct(const std::string& productIdentifier, engine::Action success = {},
                         ReceiptAction successEvent = {}, engine::Action fail = {}, engine::Action cancel = {});
    void purchaseProductByID(const std::string& ID, engine::Action success = {}, ReceiptAction successEvent = {},
                             engine::Action fail = {}, engine::Action cancel = {});
    // True from the store's being asked for that product until its outcome arrives.
    bool isAwaiting(const std::string& productIdentifier) const {
        return !productIdentifier.empty() && pending.id == productIdentifier;
    }
    int getNumPurchases() const;
    bool HasBoughtAnyIAP() const;

    // Null until the store is ready.
    const platform::StoreProduct* getStoreKitProduct(const std::string& id) const;
    const platform::StoreProduct* getStoreKitProductByID(const std::string& ID) const;
    bool hasStoreKitProduct(const std::string& id) const { return _iapMaps.contains(id); }
    bool hasStoreKitProductByID(const std::string& ID) const;
    IAPExtraInfo getExtraInfo(const std::string& ID) const { return {ID}; }

    bool isSubscribed(const std::string& productID) const;
    bool isCancelled(const std::string& productID) const;
    bool isSubscriptionExpired(const std::string& productID) const;
    std::optional<engine::TimeSpan> getSubscriptionRemainingTime(const std::string& productID) const;
    static bool checkIfProductIsAvailableForSubscriptionManager(const std::string& receipt);

    // Collects what the player owns. Exactly one of the two callbacks runs, a moment later.
    void restoreCompletedTransactions(engine::Action success, engine::Action fail);
    bool b_restoringPurchases() const { return restoring; }
    const std::vector<const InAppPurchaseInfo*>& getRestoredProducts() const { return _l_restoredPurchases; }
    void setRestoredProducts(std::vector<const InAppPurchaseInfo*> list) { _l_restoredPurchases = std::move(list); }
    void clearRestoreProducts() { _l_restoredPurchases.clear(); }

private:
    struct PendingPurchase {
        std::string id;
        engine::Action success;
        ReceiptAction successEvent;
        engine::Action fail, cancel;

        void succeed(const platform::StoreProduct& product) const;
    };

    void onCreate() override;
    void onStart() override { InitIAP(); }

    void onStoreInitialized();
    void onStoreInitializeFailed(platform::StoreInitFailure reason);
    void onPurchased(const platform::StoreProduct& product);
    void onPurchaseFailed(const std::string& productID, platform::PurchaseFailure reason);
    void processPurchase(const platform::StoreProduct& product);
    void grant(const platform::StoreProduct& product, const InAppPurchaseInfo& info);
    static void refuse(const PendingPurchase& purchase, platform::PurchaseFailure reason);
    PendingPurchase takePending(const std::string& productID);
    const platform::StoreProduct* findOwnedSubscription(const std::string& productID) const;
    std::optional<platform::SubscriptionInfo> readSubscription(const std::string& productID) const;
    void onTransactionsRestored();

    engine::OrderedMap<std::string, const platform::StoreProduct*> _iapMaps;
    engine::OrderedMap<std::string, const InAppPurchaseInfo*> _iapInfoMaps;
    std::vector<const InAppPurchaseInfo*> _l_restoredPurchases;
    std::vector<platform::StoreProduct> held;
    PendingPurchase pending;
    engine::Lifetime restoreCallbacks;
    bool isInited = false, storeReady = false, delivering = false, restoring = false, b_purchasing = false;
};

} // namespace haulton
