#pragma once

#include "engine/base/math.h"

#include <vector>

namespace engine {

// A path along straight lines whose corners are rounded. Distances are clamped to its length.
class Spline {
public:
    Spline() = default;
    // A bend begins `cornerRadius` before its corner, or halfway there if the corners are closer.
    explicit Spline(const std::vector<Vec3>& points, float cornerRadius = 0);

    float length() const { return samples.empty() ? 0 : samples.back().distance; }
    Vec3 positionAt(float distance) const { return sampleAt(distance).position; }
    // Of length 1.
    Vec3 tangentAt(float distance) const { return sampleAt(distance).tangent; }

private:
    struct Sample {
        Vec3 position{0};
        Vec3 tangent = Forward;
        float distance = 0;
    };

    void append(Vec3 position, Vec3 tangent);
    Sample sampleAt(float distance) const;

    std::vector<Sample> samples;
};

} // namespace engine
