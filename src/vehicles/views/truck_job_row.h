#pragma once

#include "engine/widgets/builder.h"

namespace haulton {

struct ProductProfile;
struct VehicleJobData;
struct VehicleProfile;

// What the rows of the building page and of the drivers' panel share: a truck's picture, and the
// means to hurry its job and to unload it.
class TruckJobRow : public engine::Component {
public:
    static constexpr float Height = 140;

    // Whether the warehouse takes at least one item; tax needs no room. If not, it offers the storage
    // page, and runs `leave` before going there.
    static bool checkRoomToUnload(const ProductProfile& cargo, engine::Action leave);

protected:
    void buildPortrait(ui::Builder& b);
    void showTruck(const VehicleProfile& model);

    // Negative once the job's date has passed.
    static int secondsLeft(const VehicleJobData& job);
    static void showSpeedupPrice(ui::Button& button, const VehicleJobData& job);
    // False, and nothing is paid, when the job is over or the diamonds do not cover it.
    static bool tryInstantFinish(VehicleJobData& job);

private:
    ui::Widget* img_bg = nullptr;
    ui::Image* img_icon = nullptr;
};

} // namespace haulton
