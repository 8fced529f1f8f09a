#pragma once

#include "engine/scene/component.h"
#include "engine/world3d/spline.h"

#include <optional>

namespace haulton {

// A way along the right-hand lanes of the roads, in world space.
class LogisticsPath : public engine::Component {
public:
    explicit LogisticsPath(std::vector<engine::Vec3> wayPoints) : points(std::move(wayPoints)) {}

    // Worked out on first use, since most paths are never driven in a run.
    const engine::Spline& bgCcMath() const { return curve ? *curve : curve.emplace(points, CornerRadius); }

private:
    static constexpr float CornerRadius = 1;

    std::vector<engine::Vec3> points;
    mutable std::optional<engine::Spline> curve;
};

} // namespace haulton
