/*
 * Turns streets into junctions and pairs of lanes, and finds ways over them. The constructor makes
 * junctions of all street points before it cuts the streets, because a street is cut at the
 * junctions already known; sorting the exits and measuring the reach then need the finished lanes.
 * A route is a search from lane to lane, turned into a line of points with rounded corners.
 */
#include "world/terrain/road_network.h"

#include <algorithm>
#include <queue>

namespace haulton {

namespace {

using engine::Vec2;

constexpr float SamePlace = 0.05f;
constexpr float CornerReach = 4, GentleBendReach = 9;
// From a junction to the middle of a standing truck.
constexpr float StopMargin = 2;
// Of two equally long ways, the straighter one is taken.
constexpr float TurnCost = 3;
constexpr int StepsPerTurn = 5;

} // namespace

RoadNetwork::RoadNetwork(const std::vector<MapLayout::Street>& streets) {
    for (const MapLayout::Street& street : streets)
        for (const Vec2 point : street.points) junctionAt(point);
    for (const MapLayout::Street& street : streets)
        for (std::size_t i = 1; i < street.points.size(); ++i)
            addStretches(street.points[i - 1], street.points[i], street.lv);
    for (Junction& junction : junctions) {
        std::ranges::sort(junction.exits, std::greater(), [&](int lane) { return plane::yawOf(lanes[lane].heading); });
        junction.reach = reachOf(junction);
    }
}

int RoadNetwork::junctionAt(Vec2 point) {
    for (int i = 0; i < std::ssize(junctions); ++i)
        if (glm::distance(junctions[i].at, point) < SamePlace) return i;
    junctions.push_back({.at = point});
    return static_cast<int>(junctions.size()) - 1;
}

void RoadNetwork::addStretches(Vec2 from, Vec2 to, int lv) {
    std::vector<std::pair<float, int>> passed;
    // Two streets that cross where no street has a point do not join.
    for (int i = 0; i < std::ssize(junctions); ++i)
        if (plane::distanceToSegment(junctions[i].at, from, to) < SamePlace)
            passed.emplace_back(glm::distance(from, junctions[i].at), i);
    std::ranges::sort(passed);

    for (std::size_t i = 1; i < passed.size(); ++i) {
        const int a = passed[i - 1].second, b = passed[i].second;
        // Both directions are added together, which keeps an even lane and the odd one after it a
        // pair, as opposite() relies on.
        for (const auto& [start, end] : {std::pair{a, b}, {b, a}}) {
            const Vec2 along = junctions[end].at - junctions[start].at;
            junctions[start].exits.push_back(static_cast<int>(lanes.size()));
            lanes.push_back({start, end, lv, glm::normalize(along), glm::length(along)});
        }
    }
}

float RoadNetwork::reachOf(const Junction& junction) const {
    if (junction.exits.size() < 2) return 0;
    const Lane &a = lanes[junction.exits[0]], &b = lanes[junction.exits[1]];
    // Both headings lead away from the junction, so straight on gives -1. A turn of more than 60
    // degrees counts as a corner; for a gentler one between lengths of 24 and 50, the reach is 24
    // / 4 = 6.
    if (junction.exits.size() > 2 || glm::dot(a.heading, b.heading) > -0.5f) return CornerReach;
    return std::clamp(std::min(a.length, b.length) / 4, CornerReach, GentleBendReach);
}

Vec2 RoadNetwork::positionOf(Spot spot, float offset) const {
    const Lane& lane = lanes[spot.lane];
    return startOf(lane) + lane.heading * spot.along + plane::rightOf(lane.heading) * offset;
}

RoadNetwork::Spot RoadNetwork::stopNear(int index, Vec2 point) const {
    const Lane& lane = lanes[index];
    const float first = junctions[lane.from].reach + StopMargin;
    const float last = lane.length - junctions[lane.to].reach - StopMargin;
    // Too short to keep both margins, and std::clamp needs its bounds in order. With a length of
    // 10 and reaches of 4, first is 6 and last is 4, so the truck stands at 5.
    if (first > last) return {index, (first + last) / 2};
    return {index, std::clamp(glm::dot(point - startOf(lane), lane.heading), first, last)};
}

// Both ends included; empty when there is no way.
std::vector<int> RoadNetwork::lanesBetween(int first, int last, int lv) const {
    constexpr int Unreached = -1;
    using Step = std::tuple<float, int, int>; // cost, lane, the lane before
    std::priority_queue<Step, std::vector<Step>, std::greater<>> open;
    std::vector<int> before(lanes.size(), Unreached);
    // The first lane is its own predecessor, which marks it as settled and ends the walk back.
    if (lanes[first].lv <= lv) open.emplace(0.f, first, first);
    while (!open.empty() && before[last] == Unreached) {
        const auto [cost, lane, previous] = open.top();
        open.pop();
        // A lane can be queued several times; its cheapest entry comes out first and settles it.
        if (before[lane] != Unreached) continue;
        before[lane] = previous;
        for (const int next : junctions[lanes[lane].to].exits) {
            if (next == opposite(lane) || lanes[next].lv > lv) continue;
            // 0 straight on and 1 for a right angle, which so costs as much as 3 units of road.
            const float turn = 1 - glm::dot(lanes[lane].heading, lanes[next].heading);
            open.emplace(cost + lanes[next].length + turn * TurnCost, next, lane);
        }
    }
    if (before[last] == Unreached) return {};
    std::vector<int> way{last};
    while (way.back() != first) way.push_back(before[way.back()]);
    std::ranges::reverse(way);
    return way;
}

std::optional<RoadNetwork::Route> RoadNetwork::route(Spot from, Spot to, int lv) const {
    const std::vector<int> way = lanesBetween(from.lane, to.lane, lv);
    // A way of one lane means that both spots are on it, which gives no route either.
    if (way.size() < 2) return std::nullopt;

    Route found{.points = {positionOf(from)}};
    for (std::size_t i = 1; i < way.size(); ++i) {
        const Lane &in = lanes[way[i - 1]], &out = lanes[way[i]];
        const float reach = junctions[in.to].reach;
        const plane::Line turn = plane::bend(positionOf({way[i - 1], in.length - reach}), in.heading,
                                             positionOf({way[i], reach}), out.heading, StepsPerTurn);
        // A line of two points or fewer has no curve to add, so the points on either side of the
        // junction join up directly.
        if (turn.size() > 2) found.points.insert(found.points.end(), turn.begin(), turn.end());
    }
    found.points.push_back(positionOf(to));
    for (std::size_t i = 1; i < found.points.size(); ++i)
        found.length += glm::distance(found.points[i - 1], found.points[i]);
    return found;
}

} // namespace haulton
