/*
 * Answers questions about the player's subscriptions from the receipts the store has handed over.
 * Each question passes through findOwnedSubscription, which picks the product, and then, save for
 * the remaining time in development, through readSubscription, which has the receipt's shape
 * checked before the store interprets it. No answer is kept here, so each call reads the receipt
 * anew.
 */
#include "services/iap_controller.h"

#include "engine/scene/engine.h"
#include "platform/plain_value.h"
#include "platform/services.h"

namespace haulton {

using Answer = platform::SubscriptionInfo::Answer;

// Anything but Yes comes out as false. When nothing can be read, a default-built SubscriptionInfo
// answers instead, so false need not mean that the store said no.
bool IAPController::isSubscribed(const std::string& productID) const {
    return readSubscription(productID).value_or(platform::SubscriptionInfo{}).subscribed == Answer::Yes;
}

bool IAPController::isCancelled(const std::string& productID) const {
    return readSubscription(productID).value_or(platform::SubscriptionInfo{}).cancelled == Answer::Yes;
}

bool IAPController::isSubscriptionExpired(const std::string& productID) const {
    return readSubscription(productID).value_or(platform::SubscriptionInfo{}).expired == Answer::Yes;
}

std::optional<engine::TimeSpan> IAPController::getSubscriptionRemainingTime(const std::string& productID) const {
    // In development the receipt is not parsed: an owned subscription has
    // editorSubscriptionMinutes left at each call, 5 unless changed, and never counts down.
    if (engine::isDevelopment()) {
        if (!findOwnedSubscription(productID)) return std::nullopt;
        return engine::TimeSpan::fromMinutes(editorSubscriptionMinutes);
    }
    const auto subscription = readSubscription(productID);
    if (!subscription) return std::nullopt;
    engine::log::info("Remaining subscription hours: {0}", subscription->remainingTime.totalHours());
    return subscription->remainingTime;
}

// Null when the store does not list the product, when it is of another kind, or when it has no
// receipt. Only the wrong kind is logged as an error.
const platform::StoreProduct* IAPController::findOwnedSubscription(const std::string& productID) const {
    if (!hasStoreKitProduct(productID)) return nullptr;
    const platform::StoreProduct* product = _iapMaps.at(productID);
    if (product->definition.kind != platform::ProductKind::Subscription) {
        engine::log::error("{0} is not a subscription IAP", productID);
        return nullptr;
    }
    return product->hasReceipt() ? product : nullptr;
}

std::optional<platform::SubscriptionInfo> IAPController::readSubscription(const std::string& productID) const {
    const platform::StoreProduct* product = findOwnedSubscription(productID);
    // The null test must stay first, as the second test reads the product's receipt.
    if (!product || !checkIfProductIsAvailableForSubscriptionManager(product->receipt)) return std::nullopt;
    const platform::Store& store = *platform::services().store;
    return store.readSubscription(*product, store.introductoryPrice(productID));
}

bool IAPController::checkIfProductIsAvailableForSubscriptionManager(const std::string& receipt) {
    const auto fields = platform::parsePlainMap(receipt);
    if (!fields || !fields->contains("Store") || !fields->contains("Payload")) {
        engine::log::info("The product receipt does not contain enough information");
        return false;
    }
    // The keys are there by now, but a value may still not be text, hence the second test.
    const auto* store = platform::valueAt<std::string>(*fields, "Store");
    const auto* payload = platform::valueAt<std::string>(*fields, "Payload");
    if (!store || !payload) return false;
    // Only Google Play's payload is opened: it must itself parse as a map with a "json" key.
    // "AmazonApps" passes with any text as payload, and a store not named here is turned down
    // without a log line.
    if (*store != "GooglePlay") return *store == "AppleAppStore" || *store == "AmazonApps" || *store == "MacAppStore";

    const auto order = platform::parsePlainMap(*payload);
    if (order && order->contains("json")) return true;
    engine::log::info("The product receipt does not contain enough information, the 'json' field is missing");
    return false;
}

} // namespace haulton
