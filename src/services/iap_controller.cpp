/*
 * Sells the platform's products and records grants in the save, so that a delivery the store
 * repeats can be recognised. InitIAP hands the store a catalogue; once the store is ready, two
 * maps from product id to store product and to game info are built for the later lookups.
 * purchaseProduct keeps the caller's actions in pending until the store answers, and purchases
 * that arrive before startDelivering wait in held. processPurchase then grants and saves, and
 * confirms the transaction to the store only after the save is committed.
 */
#include "services/iap_controller.h"

#include "core/feature_stores.h"
#include "core/platform_settings.h"
#include "core/utils.h"
#include "engine/save/save_file.h"
#include "engine/scene/engine.h"
#include "platform/services.h"

namespace haulton {
namespace {

using platform::PurchaseFailure;
using platform::StoreProduct;

constexpr double InitRetrySeconds = 2;
constexpr double RestoreSeconds = 0.1;

platform::Store& store() {
    return *platform::services().store;
}

platform::ProductDefinition definitionOf(const InAppPurchaseInfo& info) {
    using platform::ProductKind;
    const bool onIPhone = platform::services().system == platform::OperatingSystem::IPhone;
    return {.id = info.productIdentifier,
            .kind = info.iapItemType == IAPItemType::Consumable     ? ProductKind::Consumable
                    : info.iapItemType == IAPItemType::Subscription ? ProductKind::Subscription
                                                                    : ProductKind::NonConsumable,
            .storeName = onIPhone ? "AppleAppStore" : "GooglePlay"};
}

// A record of the purchase store names what was granted: the product in `type`, the transaction in
// `value_text`. What is owned for good is granted once, whatever its transaction.
bool wasGranted(const StoreProduct& product) {
    const bool ownedForGood = product.definition.kind == platform::ProductKind::NonConsumable;
    // For the other kinds the transaction decides: after T1 is recorded, T1 delivered again counts
    // as granted, while a second purchase T2 does not. One without a transaction ID never counts
    // as granted.
    return std::ranges::any_of(IAPSave::Instance->getAllCustomSaveData(), [&](const CustomSaveData& record) {
        return record.type == product.definition.id &&
               (ownedForGood || (!product.transactionID.empty() && record.value_text == product.transactionID));
    });
}

void recordGrant(const std::string& recordID, const StoreProduct& product) {
    IAPSave::Instance->addCustomSaveData({.ID = recordID,
                                          .type = product.definition.id,
                                          .value_text = product.transactionID,
                                          .value_date = Tembro::Utils::GetLocalDateTime()});
    IAPSave::Instance->save();
}

// The count of grants. A tutorial begun again empties the store after this controller has set it up.
CustomSaveData& grantCount() {
    if (!IAPSave::Instance->hasCustomData(IAPController::SaveID))
        IAPSave::Instance->addCustomSaveData({.ID = IAPController::SaveID});
    return *IAPSave::Instance->getCustomData(IAPController::SaveID);
}

} // namespace

void IAPController::PendingPurchase::succeed(const StoreProduct& product) const {
    engine::run(success);
    engine::run(successEvent, product, product.receipt);
}

// Listens from creation on, so the store's first answers are heard. A deferred purchase is only
// announced; pending keeps the actions until the store reports success or failure.
void IAPController::onCreate() {
    store().OnInitialized.subscribe(this, &IAPController::onStoreInitialized);
    store().OnInitializeFailed.subscribe(this, &IAPController::onStoreInitializeFailed);
    store().OnPurchased.subscribe(this, &IAPController::onPurchased);
    store().OnPurchaseFailed.subscribe(this, &IAPController::onPurchaseFailed);
    store().OnPurchaseDeferred.subscribe(this, [](const std::string& productID) {
        engine::log::info("Purchase deferred: {0}", productID);
        OnPurchaseDeferred(productID);
    });
}

void IAPController::InitIAP() {
    if (std::exchange(isInited, true)) return;
    engine::log::info("IAPController init.");
    if (!IAPSave::Instance->hasCustomData(SaveID)) {
        grantCount();
        IAPSave::Instance->save();
    }

    std::vector<platform::ProductDefinition> catalogue;
    for (const InAppPurchaseInfo& info : PlatformSettings::GetCurrentPlatformInfo().inAppPurchaseInfo)
        catalogue.push_back(definitionOf(info));
    b_purchasing = false;
    store().initialize(catalogue);
}

void IAPController::onStoreInitialized() {
    engine::log::info("IAPController init done.");
    storeReady = true;

    // The maps hold pointers into the store's product list and the platform settings, so neither
    // may move while they are in use. Both are rebuilt from empty at each start; of two entries
    // with one id the first is kept and the second logged.
    _iapMaps.clear();
    for (const StoreProduct& product : store().products()) {
        if (_iapMaps.contains(product.definition.id))
            engine::log::error("Duplicate sku: {0}", product.definition.id);
        else
            _iapMaps.set(product.definition.id, &product);
    }
    _iapInfoMaps.clear();
    for (const InAppPurchaseInfo& info : PlatformSettings::GetCurrentPlatformInfo().inAppPurchaseInfo) {
        if (_iapInfoMaps.contains(info.productIdentifier))
            engine::log::error("Duplicate info: {0}", info.productIdentifier);
        else
            _iapInfoMaps.set(info.productIdentifier, &info);
    }

    for (const StoreProduct& product : store().products()) {
        const platform::ProductMetadata& about = product.metadata;
        if (!product.availableToPurchase) continue;
        engine::log::info("{0} - {1} - {2} - {3} - {4} - {5}", about.localizedTitle, about.localizedDescription,
                          about.isoCurrencyCode, about.localizedPrice, about.localizedPriceString,
                          product.transactionID);
    }
    OnFinishedInitialization();
}

void IAPController::onStoreInitializeFailed(platform::StoreInitFailure reason) {
    using enum platform::StoreInitFailure;
    engine::log::warning("Billing failed to initialize!");
    switch (reason) {
    case PurchasingUnavailable: engine::log::info("Billing disabled!"); break;
    case NoProductsAvailable: engine::log::info("No products available for purchase!"); break;
    case AppNotKnown: engine::log::error("Is your App correctly uploaded on the relevant publisher console?"); break;
    }
    // Without this the repeated InitIAP would return at once. It is tried again 2 seconds after
    // each failure, whatever the reason.
    isInited = false;
    callAfter(InitRetrySeconds, &IAPController::InitIAP);
}

void IAPController::purchaseProduct(const std::string& productIdentifier, engine::Action success,
                                    ReceiptAction successEvent, engine::Action fail, engine::Action cancel) {
    PendingPurchase wanted{productIdentifier, std::move(success), std::move(successEvent), std::move(fail),
                           std::move(cancel)};
    if (!storeReady) {
        engine::log::error("IAPController not ready");
        return refuse(wanted, PurchaseFailure::PurchasingUnavailable);
    }
    if (!hasStoreKitProduct(productIdentifier) || !_iapInfoMaps.contains(productIdentifier)) {
        engine::log::error("-->>find no prod:{0}", productIdentifier);
        return refuse(wanted, PurchaseFailure::ProductUnavailable);
    }

    const StoreProduct& product = *_iapMaps.at(productIdentifier);
    const InAppPurchaseInfo& info = *_iapInfoMaps.at(productIdentifier);
    if (info.iapItemType == IAPItemType::NonConsumable && product.hasReceipt()) {
        if (wasGranted(product)) return refuse(wanted, PurchaseFailure::DuplicateTransaction);
        // The store knows of it and this save does not: it is handed over, but was not bought now.
        recordGrant("Owned_" + productIdentifier, product);
        OnPurchaseSuccess(info, true);
        return wanted.succeed(product);
    }

    // pending is filled before the store is asked, so an answer given inside that call finds it.
    // It has room for one purchase: a new request replaces the one before.
    pending = std::move(wanted);
    b_purchasing = true;
    store().purchase(product.definition.id);
}

void IAPController::purchaseProductByID(const std::string& ID, engine::Action success, ReceiptAction successEvent,
                                        engine::Action fail, engine::Action cancel) {
    const InAppPurchaseInfo* info = PlatformSettings::GetInAppPurchaseInfo(ID);
    if (!info) return refuse({.id = ID, .fail = std::move(fail)}, PurchaseFailure::ProductUnavailable);
    purchaseProduct(info->productIdentifier, std::move(success), std::move(successEvent), std::move(fail),
                    std::move(cancel));
}

void IAPController::refuse(const PendingPurchase& purchase, PurchaseFailure reason) {
    engine::run(purchase.fail);
    OnPurchaseFail(purchase.id, engine::enumName(reason));
}

// Emptying pending as it is taken keeps the caller's actions from running twice. For a product
// nobody waits for, such as an old purchase delivered at the start, the result has the id but no
// actions, so both cases share one path.
IAPController::PendingPurchase IAPController::takePending(const std::string& productID) {
    return pending.id == productID ? std::exchange(pending, {}) : PendingPurchase{.id = productID};
}

// A frame later, when the screens have had their first-frame calls too.
void IAPController::startDelivering() {
    callAfter(0, [this] {
        // Set before the held purchases are processed, so one that arrives during the loop is
        // handled at once instead of waiting in held.
        delivering = true;
        for (const StoreProduct& product : std::exchange(held, {})) processPurchase(product);
    });
}

void IAPController::onPurchased(const StoreProduct& product) {
    if (delivering)
        processPurchase(product);
    else
        held.push_back(product);
}

// Repeats of a consumable run no action and leave pending as it is, waiting for its own
// transaction: T1 delivered again is silent, and T2 then completes the purchase. A repeated
// product that is owned for good is refused if a caller is waiting for it.
void IAPController::processPurchase(const StoreProduct& product) {
    const std::string& productID = product.definition.id;
    engine::log::info("Purchase OK: {0}", productID);
    if (!_iapInfoMaps.contains(productID))
        engine::log::error("unknown product: {0}", productID);
    else if (!wasGranted(product))
        grant(product, *_iapInfoMaps.at(productID));
    else if (pending.id == productID && product.definition.kind == platform::ProductKind::NonConsumable)
        refuse(takePending(productID), PurchaseFailure::DuplicateTransaction);

    // Confirming earlier could lose a purchase if the game ended before the save was written.
    // Until it is confirmed the store may deliver it again, and wasGranted then recognises it if
    // it was saved. The ID is copied because the callback can run after product is gone.
    engine::save().afterCommit(this, [transaction = product.transactionID] { store().confirm(transaction); });
}

void IAPController::grant(const StoreProduct& product, const InAppPurchaseInfo& info) {
    if (restoring) _l_restoredPurchases.push_back(&info);
    // The count goes up and the record is saved before any action runs, so code called from an
    // action finds the product recorded. With a count of 4 the new record is IAP_5.
    recordGrant(fmt::format("IAP_{0}", ++grantCount().value_int), product);
    takePending(product.definition.id).succeed(product);
    OnPurchaseSuccess(info, !b_purchasing);
    if (!engine::isDevelopment()) OnPurchaseCompleted(product);
}

void IAPController::onPurchaseFailed(const std::string& productID, PurchaseFailure reason) {
    engine::log::warning("Purchase failed: {0}, {1}", productID, reason);
    // Taken out before any action runs, so a new purchase begun inside one is not wiped. A
    // cancelled purchase runs cancel in place of fail, yet OnPurchaseFail is raised for it as
    // well.
    const PendingPurchase failed = takePending(productID);
    if (reason == PurchaseFailure::DuplicateTransaction && hasStoreKitProduct(productID))
        failed.succeed(*_iapMaps.at(productID));
    else
        engine::run(reason == PurchaseFailure::UserCancelled ? failed.cancel : failed.fail);
    OnPurchaseFail(productID, engine::enumName(reason));
}

// Counts what grant recorded; a product recorded as Owned_ by purchaseProduct is not included. No
// record yet means 0, and none is created here.
int IAPController::getNumPurchases() const {
    const CustomSaveData* counter = IAPSave::Instance->getCustomData(SaveID, false);
    return counter ? counter->value_int : 0;
}

// Goes by the store's receipts and not by the save, so it is false until onStoreInitialized has
// filled the map.
bool IAPController::HasBoughtAnyIAP() const {
    return std::any_of(_iapMaps.begin(), _iapMaps.end(), [](const auto& entry) { return entry.second->hasReceipt(); });
}

const StoreProduct* IAPController::getStoreKitProduct(const std::string& id) const {
    if (hasStoreKitProduct(id)) return _iapMaps.at(id);
    if (!_iapMaps.empty()) engine::log::error("no store product,id:{0}", id);
    return nullptr;
}

const StoreProduct* IAPController::getStoreKitProductByID(const std::string& ID) const {
    const InAppPurchaseInfo* info = PlatformSettings::GetInAppPurchaseInfo(ID);
    return info ? getStoreKitProduct(info->productIdentifier) : nullptr;
}

bool IAPController::hasStoreKitProductByID(const std::string& ID) const {
    const InAppPurchaseInfo* info = PlatformSettings::GetInAppPurchaseInfo(ID);
    return info && hasStoreKitProduct(info->productIdentifier);
}

// Sends no request to the store: it collects the products that already have a receipt, and while
// restoring is set, grant adds those delivered in the meantime.
void IAPController::restoreCompletedTransactions(engine::Action success, engine::Action fail) {
    engine::log::info("-Attempt to restore completed transactions-");
    restoring = true;
    if (!engine::isDevelopment()) clearRestoreProducts();

    // Drops the subscriptions of an earlier restore, whose actions would otherwise run again.
    restoreCallbacks.end();
    OnRestoreProductSuccess.subscribe(&restoreCallbacks, [success] { engine::run(success); });
    OnRestoreProductFail.subscribe(&restoreCallbacks, [fail] { engine::run(fail); });
    for (const auto& [id, product] : _iapMaps)
        if (product->hasReceipt() && _iapInfoMaps.contains(id)) _l_restoredPurchases.push_back(_iapInfoMaps.at(id));
    callAfter(RestoreSeconds, &IAPController::onTransactionsRestored);
}

void IAPController::onTransactionsRestored() {
    // Cleared before the events, so a purchase granted from a listener is not listed as restored.
    // Success is announced even when nothing was found; failure means that the store is not ready.
    restoring = false;
    if (!storeReady) return OnRestoreProductFail();
    engine::log::info("Transactions restored.");
    OnRestoreProductSuccess();
}

} // namespace haulton
