#pragma once

#include "engine/base/enum.h"
#include "engine/world3d/geometry.h"
#include "engine/world3d/palette.h"

#include <span>

namespace engine {

// Every shape fills a box of its size that stands on the origin. docs/models.md describes them.
ENGINE_ENUM(Shape, box, gable, wedge, hip, pyramid, cyl, cylx, cylz, vault, cone, ball, dome, panel, tile, disc);

enum class Surface : std::uint8_t { Plain, Sway, Water, Glow };

enum class LoosePieces { Included, LeftOut };

struct Paint {
    Paint(Color main = {}, Surface kind = Surface::Plain) : color(main), capColor(main), surface(kind) {}

    Color color;
    // For the top of a box or cylinder and the ends of what lies on its side.
    Color capColor;
    Surface surface;
};

struct Solid {
    Shape shape = Shape::box;
    Vec3 size{1};
    // Of a round shape; 0 for the usual number.
    int sides = 0;
    // For a box or cylinder: the width and depth of the top as shares of the bottom's, and how far
    // the top is shifted to the front.
    Vec2 top{1};
    float lean = 0;
};

// Flat, convex faces in world units.
struct MeshData {
    struct Face {
        std::uint32_t first = 0, count = 0; // of the points, counter-clockwise seen from outside
        Vec3 normal{0};
        Color color;
        Surface surface = Surface::Plain;
    };

    std::vector<Vec3> points;
    std::vector<Face> faces;
};

// Collects shapes, polygons and whole models into one mesh. What lies flat on the ground needs
// about 0.01 of height between its layers, and should stay below y = 0.06, where trucks' shadows lie.
class MeshBuilder {
public:
    explicit MeshBuilder(Palette replaced = {}) : overrides(std::move(replaced)) {}

    // A colour of the palette, with this builder's overrides. Throws DataError for an unknown name.
    Color color(std::string_view name) const;

    void add(const Solid& solid, const Paint& paint, const Mat4& transform);
    void addBox(Vec3 base, Vec3 size, const Paint& paint, float yawDegrees = 0);
    // Flat and convex, counter-clockwise seen from outside.
    void addPolygon(std::span<const Vec3> corners, const Paint& paint, const Mat4& transform = Mat4(1));
    // These lie level and face up. Points are (x, z); the outline may be concave and run either way.
    void addGround(std::span<const Vec2> outline, float y, const Paint& paint);
    void addStrip(Vec2 from, Vec2 to, float width, float y, const Paint& paint);
    // A model's name, perhaps with arguments: addModel("shed color=blue", placement({4, 0, 9}, 90)).
    void addModel(std::string_view model, const Mat4& transform = Mat4(1), LoosePieces loose = LoosePieces::Included);
    // Much quicker than reading a model again. The transform must neither stretch nor mirror.
    void addCopy(const MeshData& source, const Mat4& transform);

    const Palette overrides;
    MeshData mesh;
};

} // namespace engine
