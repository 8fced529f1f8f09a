#pragma once

#include "engine/scene/singleton.h"
#include "features/frag_purchase.h"

namespace haulton {

// Sells and opens packs of spare parts. A pack's daily quota is renewed when it is first read after
// midnight. But for getPurchaseProfile, an unknown ID throws.
class FragPurchaseController : public engine::Singleton<FragPurchaseController> {
public:
    // The fragment, the amount that was added, and the pack it came from.
    static inline engine::Event<std::string, int, const FragPurchase&> OnFragObtained;

    const std::vector<FragPurchase>& getAllProfiles() const;
    // Null when there is no such pack.
    const FragPurchase* getPurchaseProfile(const std::string& ID) const;
    FragPurchaseRank getPurchaseRank(const std::string& ID) const { return _map_ID_fragPurchase.at(ID)->rank; }
    const FragPurchaseData& getPurchaseData(const std::string& ID) const { return _map_ID_fragPurchaseData.at(ID); }

    bool hasEnoughCurrencyToPurchase(const std::string& ID) const;
    bool isPurchaseQuotaEnough(const std::string& ID);
    bool isAnyFreeFragAvailable();
    int getPurchasedCount(const std::string& ID) { return today(ID).count; }
    engine::DateTime getResetDate(const std::string& ID) { return today(ID).resetDate; }

    // With bypassCheck neither funds nor quota are asked for; the pack is still charged and counted.
    void purchase(const std::string& ID, bool bypassCheck);

    // Opens a pack without selling it. The result is the combination drawn, not multiplied.
    std::optional<FragmentAmount> applyFragPurchase(const FragPurchase& pack, int contentMultiplier);
    std::optional<FragmentAmount> applyFragPurchase(const std::string& ID, int contentMultiplier);

    // For developers.
    void listDataInfo() const;

private:
    void onCreate() override;

    FragPurchaseData& today(const std::string& ID);
    bool checkQuota(const std::string& ID);
    void completePurchase(const std::string& ID);

    engine::OrderedMap<std::string, const FragPurchase*> _map_ID_fragPurchase;
    engine::OrderedMap<std::string, FragPurchaseData> _map_ID_fragPurchaseData;
};

} // namespace haulton
