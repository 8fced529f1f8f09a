#include "engine/world3d/mesh_builder.h"

#include <numbers>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// Keeps a flat shape clear of the wall or the ground that it is put on.
constexpr float PanelLift = 0.02f, TileLift = 0.01f;

// A level outline within the unit box, counter-clockwise seen from above.
using Ring = std::vector<Vec3>;

Ring square() {
    return {{-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}};
}

Ring circle(int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * Pi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        ring.emplace_back(std::sin(angle) / 2, 0, std::cos(angle) / 2);
    }
    return ring;
}

// The end of a vault, before it is laid on its side.
Ring arch(int sides) {
    Ring ring;
    for (int i = 0; i <= sides; ++i) {
        const float angle = Pi * static_cast<float>(i) / static_cast<float>(sides);
        ring.emplace_back(std::sin(angle) - 0.5f, 0, std::cos(angle) / 2);
    }
    return ring;
}

Ring raised(Ring ring, float y, Vec2 shrink = Vec2(1), float shift = 0) {
    for (Vec3& point : ring) point = {point.x * shrink.x, y, point.z * shrink.y + shift};
    return ring;
}

// Turn the upright unit box into itself, lying along x or along z.
const Mat4 AlongX{{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0.5f, 0.5f, 0, 1}};
const Mat4 AlongZ{{1, 0, 0, 0}, {0, 0, 1, 0}, {0, -1, 0, 0}, {0, 0.5f, -0.5f, 1}};

// Builds one solid in the unit box.
struct Lathe {
    void face(std::span<const Vec3> corners, Color color) const {
        builder.addPolygon(corners, {color, paint.surface}, transform);
    }

    void band(const Ring& lower, const Ring& upper, bool capsAtSides = false) const {
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const std::size_t next = (i + 1) % lower.size();
            face(std::array{lower[i], lower[next], upper[next], upper[i]},
                 capsAtSides && i % 2 ? paint.capColor : paint.color);
        }
    }

    void prism(const Ring& lower, Vec2 top = Vec2(1), float lean = 0, bool capsAtSides = false) const {
        const Ring upper = raised(lower, 1, top, lean);
        band(lower, upper, capsAtSides);
        face(upper, paint.capColor);
        // Cameras and the sun are always above, so what faces straight down is never needed.
        if (glm::normalize(Vec3(transform[1])).y < 0.99f) face(Ring(lower.rbegin(), lower.rend()), paint.capColor);
    }

    // From a latitude up to the pole, stretched to the height of the box.
    void sphere(int sides, float lowest, int bands) const {
        const Ring equator = circle(sides);
        const auto ringAt = [&](int step) {
            const float latitude = glm::mix(lowest, Pi / 2, static_cast<float>(step) / static_cast<float>(bands));
            const float height = (std::sin(latitude) - std::sin(lowest)) / (1 - std::sin(lowest));
            return raised(equator, height, Vec2(std::abs(latitude) > 1.57f ? 0 : std::cos(latitude)));
        };
        for (int step = 0; step < bands; ++step) band(ringAt(step), ringAt(step + 1));
    }

    Lathe laid(const Mat4& along) const { return {builder, paint, transform * along}; }

    MeshBuilder& builder;
    const Paint& paint;
    Mat4 transform;
};

} // namespace

void MeshBuilder::add(const Solid& solid, const Paint& paint, const Mat4& transform) {
    const Vec3 size = glm::max(solid.size, 1e-3f);
    const Lathe lathe{*this, paint, glm::scale(transform, size)};
    const auto sides = [&](int usual) { return solid.sides >= 3 ? solid.sides : usual; };
    const float lean = solid.lean / size.z, front = PanelLift / size.z;
    switch (solid.shape) {
    case Shape::box: return lathe.prism(square(), solid.top, lean);
    case Shape::gable: return lathe.prism(square(), {1, 0}, lean, true);
    case Shape::wedge: return lathe.prism(square(), {1, 0}, -0.5f, true);
    case Shape::hip: return lathe.prism(square(), 1.f - std::min(size.x, size.z) / Vec2(size.x, size.z));
    case Shape::pyramid: return lathe.prism(square(), {0, 0}, lean);
    case Shape::cyl: return lathe.prism(circle(sides(10)), solid.top, lean);
    case Shape::cylx: return lathe.laid(AlongX).prism(circle(sides(8)));
    case Shape::cylz: return lathe.laid(AlongZ).prism(circle(sides(8)), solid.top);
    case Shape::vault: return lathe.laid(AlongX).prism(arch(sides(6)));
    case Shape::cone: return lathe.prism(circle(sides(8)), {0, 0}, lean);
    case Shape::ball: return lathe.sphere(sides(7), -Pi / 2, std::max(3, (sides(7) + 1) / 2));
    case Shape::dome: return lathe.sphere(sides(10), 0, std::max(2, (sides(10) + 2) / 4));
    case Shape::panel:
        return lathe.face(
            Ring{{-0.5f, 0, front}, {0.5f, 0, front}, {solid.top.x / 2, 1, front}, {-solid.top.x / 2, 1, front}},
            paint.color);
    case Shape::tile: return lathe.face(raised(square(), TileLift / size.y), paint.color);
    case Shape::disc: return lathe.face(raised(circle(sides(12)), TileLift / size.y), paint.color);
    }
}

} // namespace engine
