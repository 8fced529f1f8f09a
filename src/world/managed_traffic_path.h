#pragma once

#include "engine/base/enum.h"
#include "world/logistics_path.h"

namespace haulton {

ENGINE_ENUM(ManagedTrafficPathType, Start, Middle1, Middle2, End);

// A path of the decor traffic. Its node is active once all its roads are open, while its map is shown.
class ManagedTrafficPath : public LogisticsPath {
public:
    ManagedTrafficPath(std::vector<engine::Vec3> wayPoints, ManagedTrafficPathType role)
        : LogisticsPath(std::move(wayPoints)), type(role) {}

    const ManagedTrafficPathType type;
};

struct ManagedTrafficJourney {
    ManagedTrafficPath* path1 = nullptr;
    ManagedTrafficPath* path2 = nullptr;
};

// All meet at one spot of one lane, so that a car never jumps: starts lead there from a door or
// from beyond the view, each middle journey is a round trip from there, and ends lead back again.
struct TrafficPaths {
    std::vector<ManagedTrafficPath*> paths_auto_start, paths_auto_start_gift, paths_auto_end;
    std::vector<ManagedTrafficJourney> jouneys_auto_middle;
};

} // namespace haulton
