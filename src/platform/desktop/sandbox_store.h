#pragma once

#include "engine/base/record.h"
#include "platform/presenter.h"
#include "platform/store.h"

namespace platform::desktop {

// What the sandbox pretends to charge, in US dollars. A product without a row costs the default.
struct SandboxPrice {
    static constexpr auto File = "sandbox_prices.json";

    std::string productID;
    double price = 0.99;
    ENGINE_FIELDS(productID, price)
};

// A store that charges no money. Its file keeps what is owned and what is not yet confirmed from
// run to run. A subscription lasts thirty days and does not renew.
class SandboxStore : public Store {
public:
    SandboxStore(std::string ledgerFile, const Presenter& screens) : file(std::move(ledgerFile)), presenter(screens) {}

    void initialize(const std::vector<ProductDefinition>& catalogue) override;
    const std::vector<StoreProduct>& products() const override { return shelf; }
    void purchase(const std::string& productID) override;
    void confirm(const std::string& transactionID) override;
    SubscriptionInfo readSubscription(const StoreProduct& product, const std::string&) const override;

private:
    struct Sale {
        std::string productID;
        std::string transactionID;
        engine::DateTime date;
        bool confirmed = false;
        ENGINE_FIELDS(productID, transactionID, date, confirmed)
    };
    struct Ledger {
        int salesMade = 0;
        std::vector<Sale> sales;
        ENGINE_FIELDS(salesMade, sales)
    };

    void loadLedger();
    StoreProduct* find(const std::string& productID);
    void sell(StoreProduct& product);
    void deliver(const Sale& sale);
    bool isOwned(const StoreProduct& product) const;

    std::string file;
    const Presenter& presenter;
    Ledger ledger;
    std::vector<StoreProduct> shelf;
    bool sheetOpen = false;
};

} // namespace platform::desktop
