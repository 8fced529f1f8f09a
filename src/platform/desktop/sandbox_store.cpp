/*
 * Plays a shop from a catalogue, a price table and a ledger file. A purchase passes its checks,
 * waits for the answer to the sheet, is written to the ledger and is then delivered through
 * OnPurchased; it stays unconfirmed until confirm() is called with its transaction. initialize()
 * must come first: it fills the shelf that the other steps search, and delivers again what an
 * earlier run left unconfirmed.
 */
#include "platform/desktop/sandbox_store.h"

#include "engine/assets/data_folder.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/engine.h"
#include "platform/desktop/files.h"
#include "platform/plain_value.h"

#include <cstdio>

namespace platform::desktop {
namespace {

constexpr int SubscriptionDays = 30;

StoreProduct stock(const ProductDefinition& definition) {
    const SandboxPrice* listed = engine::findBy(engine::table<SandboxPrice>(), &SandboxPrice::productID, definition.id);
    // Without a row the price comes from a default-made SandboxPrice, so 0.99 is shown as "$0.99".
    const double price = listed ? listed->price : SandboxPrice{}.price;
    return {.definition = definition,
            .metadata = {.localizedTitle = definition.id,
                         .localizedDescription = "No money is charged.",
                         .isoCurrencyCode = "USD",
                         .localizedPrice = price,
                         .localizedPriceString = fmt::format("${0:.2f}", price)}};
}

void attachReceipt(StoreProduct& product, const std::string& transactionID) {
    // JSON is nested as text here: the order is a string inside Payload, which is itself a string
    // inside the receipt. A reader has to parse three times to reach productId.
    const std::string order = toJson({{"productId", product.definition.id}, {"sandbox", true}});
    product.transactionID = transactionID;
    product.receipt = toJson({{"Store", product.definition.storeName},
                              {"TransactionID", transactionID},
                              {"Payload", toJson({{"json", order}})}});
}

} // namespace

void SandboxStore::initialize(const std::vector<ProductDefinition>& catalogue) {
    loadLedger();
    shelf.clear();
    for (const ProductDefinition& definition : catalogue) shelf.push_back(stock(definition));
    // Receipts go on before OnInitialized, so that a listener already finds owned products with
    // theirs. If a product has several sales, the last one in the ledger wins.
    for (const Sale& sale : ledger.sales)
        if (StoreProduct* product = find(sale.productID)) attachReceipt(*product, sale.transactionID);

    OnInitialized();
    // Runs over a copy, because a listener may call confirm() from within OnPurchased, and that
    // can erase from ledger.sales during the loop.
    for (const Sale& sale : std::vector(ledger.sales))
        if (!sale.confirmed) deliver(sale);
}

// With no file yet the ledger stays as it is, which on a first run means empty.
void SandboxStore::loadLedger() {
    const auto text = engine::readFile(file);
    if (!text) return;
    try {
        ledger = engine::fromJson<Ledger>(*text, engine::Strictness::Lenient);
    } catch (const engine::RecordError& error) {
        engine::log::warning("{0} is damaged and was moved aside: {1}", file, error.what());
        // Moved out of the way because the next sale replaces the file under this name, and the
        // damaged text would be lost with it.
        std::rename(file.c_str(), (file + ".damaged").c_str());
    }
}

// The pointer leads into the shelf and holds until initialize() fills that anew. Null means that
// the catalogue lacks the product, even if the ledger has a sale of it.
StoreProduct* SandboxStore::find(const std::string& productID) {
    for (StoreProduct& product : shelf)
        if (product.definition.id == productID) return &product;
    return nullptr;
}

// Decides whether a purchase would be a duplicate. A subscription counts only while it runs, so it
// can be bought again after it expires; a consumable never counts.
bool SandboxStore::isOwned(const StoreProduct& product) const {
    if (product.definition.kind == ProductKind::Subscription)
        return readSubscription(product, {}).subscribed == SubscriptionInfo::Answer::Yes;
    return product.definition.kind == ProductKind::NonConsumable && product.hasReceipt();
}

void SandboxStore::purchase(const std::string& productID) {
    StoreProduct* product = find(productID);
    if (!product) return OnPurchaseFailed(productID, PurchaseFailure::ProductUnavailable);
    if (!presenter.showPurchaseSheet) return OnPurchaseFailed(productID, PurchaseFailure::PurchasingUnavailable);
    if (sheetOpen) return OnPurchaseFailed(productID, PurchaseFailure::ExistingPurchasePending);
    if (isOwned(*product)) return OnPurchaseFailed(productID, PurchaseFailure::DuplicateTransaction);

    // Set before the sheet is shown, so that an answer given during that very call finds it set
    // and clears it.
    sheetOpen = true;
    // Both buttons hold copies of this lambda, and the copies share one flag: the first answer
    // counts, and a second press or a cancel after a confirm does nothing.
    const auto answer = [this, product, answered = std::make_shared<bool>()](bool buy) {
        if (std::exchange(*answered, true)) return;
        sheetOpen = false;
        buy ? sell(*product) : OnPurchaseFailed(product->definition.id, PurchaseFailure::UserCancelled);
    };
    presenter.showPurchaseSheet({.productID = productID,
                                 .price = product->metadata.localizedPriceString,
                                 .confirm = [answer] { answer(true); },
                                 .cancel = [answer] { answer(false); }});
}

// The sale is on the disk before the game hears of it.
void SandboxStore::sell(StoreProduct& product) {
    const engine::DateTime now = engine::now();
    // The counter goes up before the ledger is copied, so the new count is saved with the sale,
    // and a failed write does not lead to the same number being used again in this run.
    const Sale sale{product.definition.id, fmt::format("sandbox-{0}-{1}", now.ticks, ++ledger.salesMade), now};
    // The change is made on a copy that replaces the ledger only once it is written. If the write
    // fails, memory still lists the same sales as the file.
    Ledger next = ledger;
    // A new sale takes the place of confirmed ones of the same product, such as an expired
    // subscription. Unconfirmed ones stay, as they are still to be delivered.
    std::erase_if(next.sales, [&](const Sale& old) { return old.confirmed && old.productID == sale.productID; });
    next.sales.push_back(sale);
    if (!replaceFile(file, engine::toJson(next))) return OnPurchaseFailed(sale.productID, PurchaseFailure::Unknown);
    ledger = std::move(next);
    deliver(sale);
}

void SandboxStore::deliver(const Sale& sale) {
    StoreProduct* product = find(sale.productID);
    if (!product) return;
    attachReceipt(*product, sale.transactionID);
    OnPurchased(*product);
}

void SandboxStore::confirm(const std::string& transactionID) {
    Sale* sale = engine::findBy(ledger.sales, &Sale::transactionID, transactionID);
    if (!sale) return;
    sale->confirmed = true;
    if (StoreProduct* product = find(sale->productID); product && product->definition.kind == ProductKind::Consumable) {
        product->receipt.clear();
        // A consumable is used up once confirmed, so its sale goes; other kinds stay as the record
        // of ownership. The erase invalidates the sale pointer, which must not be used after it.
        std::erase_if(ledger.sales, [&](const Sale& used) { return used.transactionID == transactionID; });
    }
    replaceFile(file, engine::toJson(ledger));
}

SubscriptionInfo SandboxStore::readSubscription(const StoreProduct& product, const std::string&) const {
    using Answer = SubscriptionInfo::Answer;
    // The sale is found by the transaction on the product, so the answer follows the receipt
    // attached last.
    const Sale* sale = engine::findBy(ledger.sales, &Sale::transactionID, product.transactionID);
    if (!sale) return {};
    // Bought 10 days ago, 20 days are left; at exactly zero it has expired.
    const engine::TimeSpan left = sale->date.addDays(SubscriptionDays) - engine::now();
    if (left.ticks <= 0) return {.subscribed = Answer::No, .cancelled = Answer::No, .expired = Answer::Yes};
    return {.subscribed = Answer::Yes, .cancelled = Answer::No, .expired = Answer::No, .remainingTime = left};
}

} // namespace platform::desktop
