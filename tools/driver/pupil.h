#pragma once

#include "driver/hand.h"
#include "economy/product_type.h"

namespace haulton {
struct BuildingMissionData;
}

namespace driver {

// A new player, who does everything by taps and is granted nothing: taps what the guide points at,
// and while the tutorial waits, follows its pinned hint and fills the orders that can be filled.
class Pupil {
public:
    explicit Pupil(Rig& game) : rig(game), hand(game) {}

    // Until that step's button can be tapped, or the tutorial is over. Throws Failure when stuck.
    void learnUntil(int step);

private:
    bool canTap(const std::string& name, int index = 0) const;
    void tapSoon(const std::string& name, int index = 0);
    bool closePopup();
    void buildThirdFarm();
    void workOnOrders();
    bool workOn(const haulton::BuildingMissionData& mission, int row);
    bool fetch(haulton::ProductType good);
    bool make(haulton::ProductType good);
    // At a source, sends a truck, or unloads the one that is back.
    void useSource(haulton::ProductType good, bool unload);
    // Taps the first row whose truck can go, then Send.
    void sendTruck();

    Rig& rig;
    Hand hand;
};

} // namespace driver
