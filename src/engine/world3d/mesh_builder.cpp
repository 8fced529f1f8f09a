/*
 * Gathers flat convex faces into one MeshData. Boxes, ground, strips and the solids of models all
 * end in addPolygon, which places the corners, finds the normal and drops what has no area; only
 * addCopy appends finished faces directly. A face refers to its points by index, so points may be
 * appended but not moved or removed once a face uses them.
 */
#include "engine/world3d/mesh_builder.h"

#include "engine/assets/data_folder.h"
#include "engine/world3d/model_reader.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float Negligible = 1e-6f;

// Positive when the way from a over b to c runs counter-clockwise seen from above.
float turnOf(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle. In (x, z), the way (0, 0), (0, 1), (1, 0) gives 1.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

// Whether this corner of a counter-clockwise outline can be cut off as a triangle.
bool isEar(const std::vector<Vec2>& outline, Vec2 a, Vec2 b, Vec2 c) {
    // A straight corner counts too: its triangle has no area, so addPolygon drops it and the
    // outline just loses a needless point. A point on the cut from c to a blocks the ear, while
    // points equal to a corner do not.
    return turnOf(a, b, c) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && turnOf(a, b, p) > 0 && turnOf(b, c, p) > 0 && turnOf(c, a, p) >= 0;
           });
}

} // namespace

Color MeshBuilder::color(std::string_view name) const {
    if (const Color* found = findColor(name, overrides)) return *found;
    throw DataError(PaletteFile, 0, name, "there is no such colour");
}

void MeshBuilder::addPolygon(std::span<const Vec3> corners, const Paint& paint, const Mat4& transform) {
    auto& points = mesh.points;
    // Corners equal to the next one are left out, so a shape may let edges shrink to a point, as
    // the top of a pyramid does.
    const std::size_t first = points.size();
    for (std::size_t i = 0; i < corners.size(); ++i)
        if (corners[i] != corners[(i + 1) % corners.size()]) points.push_back(transformPoint(transform, corners[i]));
    const std::span added = std::span(points).subspan(first);
    // Mirroring turns the order of the corners round, which would make the face look inwards.
    if (glm::determinant(glm::mat3(transform)) < 0) std::ranges::reverse(added);

    Vec3 normal(0);
    // The sum over the whole fan gives a normal even if the first three corners lie in a line.
    for (std::size_t i = 2; i < added.size(); ++i) normal += glm::cross(added[i - 1] - added[0], added[i] - added[0]);
    // Takes back the points just added, as no face will use them.
    if (glm::length(normal) < Negligible) return points.resize(first);
    mesh.faces.push_back({static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(added.size()),
                          glm::normalize(normal), paint.color, paint.surface});
}

void MeshBuilder::addBox(Vec3 base, Vec3 size, const Paint& paint, float yawDegrees) {
    add({Shape::box, size}, paint, placement(base, yawDegrees));
}

void MeshBuilder::addGround(std::span<const Vec2> outline, float y, const Paint& paint) {
    std::vector<Vec2> left(outline.begin(), outline.end());
    float area = 0;
    // The signed areas of a fan add up to a negative sum for a clockwise outline, even a concave
    // one.
    for (std::size_t i = 2; i < left.size(); ++i) area += turnOf(left[0], left[i - 1], left[i]);
    if (area < 0) std::ranges::reverse(left);

    // Cuts off one ear after another. Failures count the corners refused since the last cut; once
    // all that are left have been refused, as can happen when an outline crosses itself, the rest
    // stays uncovered instead of looping forever.
    for (std::size_t at = 0, failures = 0; left.size() >= 3 && failures < left.size(); at = (at + 1) % left.size()) {
        const Vec2 a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
        if (!isEar(left, a, b, c)) {
            ++failures;
            continue;
        }
        addPolygon(std::array{Vec3(a.x, y, a.y), Vec3(b.x, y, b.y), Vec3(c.x, y, c.y)}, paint);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        failures = 0;
    }
}

void MeshBuilder::addStrip(Vec2 from, Vec2 to, float width, float y, const Paint& paint) {
    // Without a length there is no direction to normalize.
    if (from == to) return;
    const Vec3 start(from.x, y, from.y), end(to.x, y, to.y);
    const Vec3 side = glm::normalize(glm::cross(end - start, Up)) * (width / 2);
    addPolygon(std::array{start + side, end + side, end - side, start - side}, paint);
}

void MeshBuilder::addModel(std::string_view model, const Mat4& transform, LoosePieces loose) {
    ModelReader reader(overrides);
    reader.onSolid = std::bind_front(&MeshBuilder::add, this);
    // The reader treats loose pieces as ordinary lines unless it has a handler, so an empty
    // handler is what leaves them out.
    if (loose == LoosePieces::LeftOut) reader.onLoosePiece = [](const LoosePiece&) {};
    reader.read(model, transform);
}

void MeshBuilder::addCopy(const MeshData& source, const Mat4& transform) {
    // Dividing by the length of one axis removes the scale, so that normals keep length 1. This
    // relies on the scale being the same on all axes.
    const glm::mat3 turn = glm::mat3(transform) / glm::length(Vec3(transform[0]));
    for (MeshData::Face face : source.faces) {
        // Must run before the source's points are appended, while the size is still the index that
        // the first of them will get.
        face.first += static_cast<std::uint32_t>(mesh.points.size());
        face.normal = turn * face.normal;
        mesh.faces.push_back(face);
    }
    for (const Vec3 point : source.points) mesh.points.push_back(transformPoint(transform, point));
}

} // namespace engine
