#pragma once

#include "engine/base/date_time.h"
#include "engine/base/enum.h"
#include "engine/base/event.h"

#include <string>
#include <vector>

namespace platform {

enum class ProductKind { Consumable, NonConsumable, Subscription };
enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
ENGINE_ENUM(PurchaseFailure, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled,
            PaymentDeclined, DuplicateTransaction, Unknown);

struct ProductDefinition {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    std::string storeName;
};

struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
    std::string localizedPriceString;
};

struct StoreProduct {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = true;
    std::string transactionID;
    // Proof of ownership, as JSON. Never logged.
    std::string receipt;

    bool hasReceipt() const { return !receipt.empty(); }
};

struct SubscriptionInfo {
    enum class Answer { Yes, No, Unsupported };

    Answer subscribed = Answer::Unsupported;
    Answer cancelled = Answer::Unsupported;
    Answer expired = Answer::Unsupported;
    engine::TimeSpan remainingTime;
};

// Sells products for money, and reports on the main thread. A purchase is delivered again at every
// start until the game confirms it.
class Store {
public:
    virtual ~Store() = default;

    engine::Event<> OnInitialized;
    engine::Event<StoreInitFailure> OnInitializeFailed;
    // The product carries the transaction and its receipt.
    engine::Event<const StoreProduct&> OnPurchased;
    engine::Event<const std::string&, PurchaseFailure> OnPurchaseFailed;
    // Someone else must approve; the purchase may be delivered much later, or never.
    engine::Event<const std::string&> OnPurchaseDeferred;

    virtual void initialize(const std::vector<ProductDefinition>& catalogue) = 0;
    // They stay where they are from OnInitialized on.
    virtual const std::vector<StoreProduct>& products() const = 0;

    virtual void purchase(const std::string& productID) = 0;
    virtual void confirm(const std::string& transactionID) = 0;

    // As JSON; empty where the store has no such offers.
    virtual std::string introductoryPrice(const std::string& /*productID*/) const { return {}; }
    virtual SubscriptionInfo readSubscription(const StoreProduct& product,
                                              const std::string& introductoryPrice) const = 0;
};

} // namespace platform
