#pragma once

#include "engine/base/action.h"

#include <string>

namespace platform {

struct HouseAd {
    // A rewarded ad may be closed early, and then pays nothing; any other must run to its end.
    bool rewarded = false;
    float seconds = 0;
    // Call before `close`, if the countdown has run out.
    engine::Action finish;
    // Call when the ad has left the screen.
    engine::Action close;
};

struct PurchaseSheet {
    std::string productID;
    std::string price;
    // Call one of the two, when the sheet leaves the screen.
    engine::Action confirm;
    engine::Action cancel;
};

// Where a phone's ad network and store bring screens of their own, the PC's stand-ins borrow the
// game's. The views fill these in; without them there is no ad to show and nothing can be bought.
struct Presenter {
    std::function<void(HouseAd)> showHouseAd;
    std::function<void(PurchaseSheet)> showPurchaseSheet;
};

} // namespace platform
