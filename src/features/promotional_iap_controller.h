#pragma once

#include "engine/scene/singleton.h"
#include "features/promotional_iap.h"

namespace haulton {

struct InAppPurchaseInfo;

// The chain of offers: which one follows depends on whether the last was bought. It starts over some
// days after its end, and with every new version. Time is caught up with whenever it is asked.
class PromotionalIAPController : public engine::Singleton<PromotionalIAPController> {
public:
    float time_hours_refreshAtEndPoint = 120;
    // In the development environment, offers and the chain's pause last 30 seconds.
    bool editorDebug = false;

    static std::string getFullUnlockID(const std::string& suffix);

    const std::vector<PromotionalIAP>& getAllPromoIAPs() const;
    // Null when the product is no offer.
    const PromotionalIAP* getPromoIAP(const std::string& productID) const;
    bool isLevelEnough(const PromotionalIAP& offer) const;
    bool isIAPUnlocked(const PromotionalIAP& offer) const;
    int getNumUnlockedIAP() const;

    void updateStates();
    // What is on offer now. Each is reported as shown, once.
    std::vector<const PromotionalIAP*> getUnlockedIAPs();
    // Empty when it is not on offer.
    std::optional<engine::TimeSpan> getRemainingTime(const std::string& productID);
    // False when it is not on offer any more; otherwise the store's events tell the outcome.
    bool buyPromoIAP(const std::string& productID);

    // For developers.
    void listStates();

private:
    void onCreate() override;
    void onEnable() override;

    void onPurchaseSuccess(const InAppPurchaseInfo& info);
    void resetIAPs();
    void enableIAP(const PromotionalIAP& offer);
    void disableIAPDueToBought(const PromotionalIAP& offer) { disableIAP(offer, offer.boughtUnlockIDSuffixes); }
    void disableIAPDueToUnbought(const PromotionalIAP& offer) { disableIAP(offer, offer.unboughtUnlockIDSuffixes); }
    void disableIAP(const PromotionalIAP& offer, const std::vector<std::string>& followUps);
    engine::DateTime dateAfter(engine::TimeSpan span) const;
};

} // namespace haulton
