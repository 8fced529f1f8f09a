/*
 * Turns a list of points into a path with rounded corners, kept as samples that carry the distance
 * covered so far. The constructor appends them from start to end, and sampleAt depends on the
 * distances never falling, as it searches them and blends the two neighbours.
 */
#include "engine/world3d/spline.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float RadiansPerStep = glm::radians(9.f);
constexpr float SamePlace = 1e-4f;

// Halfway through a full reversal the two mixed headings cancel out, and normalizing a zero vector
// would give no usable direction.
Vec3 directionOr(Vec3 vector, Vec3 fallback) {
    return glm::length(vector) > SamePlace ? glm::normalize(vector) : fallback;
}

} // namespace

Spline::Spline(const std::vector<Vec3>& points, float cornerRadius) {
    std::vector<Vec3> corners;
    // Repeated points are dropped, since the legs between corners are normalized below and must
    // have a length.
    for (Vec3 point : points)
        if (corners.empty() || glm::distance(corners.back(), point) > SamePlace) corners.push_back(point);
    if (corners.empty()) return;

    Vec3 heading = corners.size() > 1 ? glm::normalize(corners[1] - corners[0]) : Forward;
    append(corners.front(), heading);
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 corner = corners[i], onward = glm::normalize(corners[i + 1] - corner);
        // At most half of either leg, so that the curves at its two ends cannot overlap: with a
        // radius of 3 and a leg of 4, each takes 2 and they meet in the middle.
        const float reach = std::min(
            {cornerRadius, glm::distance(corners[i - 1], corner) / 2, glm::distance(corner, corners[i + 1]) / 2});
        const Vec3 from = corner - heading * reach, to = corner + onward * reach;
        // Rounding can push the dot product just past 1, where acos gives NaN.
        const float angle = std::acos(std::clamp(glm::dot(heading, onward), -1.f, 1.f));
        // A right angle gets 10 steps of 9 degrees; a slight bend still gets 2.
        const int steps = std::max(2, static_cast<int>(std::round(angle / RadiansPerStep)));
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // A quadratic Bézier curve that the corner pulls towards itself without lying on it,
            // unless the reach is 0.
            append(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t),
                   directionOr(glm::mix(heading, onward, t), onward));
        }
        heading = onward;
    }
    append(corners.back(), heading);
}

void Spline::append(Vec3 position, Vec3 tangent) {
    const float distance = samples.empty() ? 0 : length() + glm::distance(samples.back().position, position);
    samples.push_back({position, tangent, distance});
}

Spline::Sample Spline::sampleAt(float distance) const {
    if (samples.empty()) return {};
    // Finds the first sample strictly farther along, so the division below never has a zero
    // divisor, even where several samples share a distance. Distances beyond either end give the
    // end sample.
    const auto after = std::ranges::upper_bound(samples, distance, {}, &Sample::distance);
    if (after == samples.begin()) return samples.front();
    if (after == samples.end()) return samples.back();
    const Sample& before = after[-1];
    const float t = (distance - before.distance) / (after->distance - before.distance);
    return {glm::mix(before.position, after->position, t),
            directionOr(glm::mix(before.tangent, after->tangent, t), after->tangent), distance};
}

} // namespace engine
