/*
 * Sorts the faces of a mesh into batches that can be drawn or skipped one by one. The constructor
 * orders them by layer, cell and facing, so that a batch is one run of indices and its faces
 * towards the town's camera are the start of that run. Drawing then takes only a first index and a
 * count, after a test of the batch's bounds against the view. The finer bounds of stirring faces
 * and water are worked out once, while the vertices are still at hand.
 */
#include "engine/render/gpu_mesh.h"

#include "engine/world3d/camera.h"
#include "engine/world3d/mesh_builder.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace engine {
namespace {

constexpr float CellSize = 16;
// What moves, sways or glows is drawn afresh over the picture of what stands still, only as far as it
// may reach; the leaves and water of a batch lie thinly over its cell, so they are told in parts as
// large as these.
constexpr float LeafPartSize = 4, WaterPartSize = 16;

// The constructor of GpuMesh describes these fields to the buffer in this order, which gives them
// the locations 0, 1 and 2 that the shaders read.
struct Vertex {
    Vec3 position;
    glm::i8vec4 normalAndSway;
    glm::u8vec4 colorAndGlow;
};

// Where a face goes in the order of drawing.
struct Slot {
    struct Group {
        GpuMesh::Layer layer;
        bool spansCells;
        int row, column;
        auto operator<=>(const Group&) const = default;
    } group;
    bool facesAway;
    float depthBelowTop;
    std::uint32_t face;

    // Compares the members in the order they are declared, so that order is the order of drawing.
    // The group must come first, or a batch would fall apart. False sorts before true, so faces
    // towards the camera lead, and among them the highest top.
    auto operator<=>(const Slot&) const = default;
};

Bounds boundsOfPoints(std::span<const Vec3> points) {
    Bounds bounds;
    for (Vec3 point : points) bounds.include(point);
    return bounds;
}

std::vector<Slot> drawingOrder(const MeshData& mesh, const Bounds& whole) {
    using Layer = GpuMesh::Layer;
    const Vec3 view = townViewDirection();
    std::vector<Slot> slots;
    slots.reserve(mesh.faces.size());
    for (const MeshData::Face& face : mesh.faces) {
        const Bounds box = boundsOfPoints(std::span(mesh.points).subspan(face.first, face.count));
        const bool isGround = box.max.y < GpuMesh::GroundHeight && face.normal.y > 0.99f;
        const bool stirs = face.surface == Surface::Sway || face.surface == Surface::Glow;
        // The first match wins: low flat water is still Water, but a low flat face that sways or
        // glows is Ground.
        const Layer layer = face.surface == Surface::Water ? Layer::Water
                            : isGround                     ? Layer::Ground
                            : stirs                        ? Layer::Stirring
                                                           : Layer::Solid;
        const bool spansCells = std::max(box.size().x, box.size().z) > CellSize;
        // With the mesh starting at 0, a face centred at 40 gets 40 / 16 = 2.5, cut to cell 2.
        // Faces wider than a cell share one group per layer, so that they don't swell the bounds
        // of the small ones.
        const glm::ivec3 cell = spansCells ? Vec3(0) : (box.center() - whole.min) / CellSize;
        slots.push_back({{layer, spansCells, cell.z, cell.x},
                         glm::dot(face.normal, view) > 0,
                         -box.max.y,
                         static_cast<std::uint32_t>(slots.size())});
    }
    std::sort(slots.begin(), slots.end());
    return slots;
}

// Leaves the position for the caller to fill in. Colours are clamped since a byte can't hold more
// than 255; 0.5 becomes 128. A set sway or glow flag becomes the largest value, which the shader
// reads as 1.
Vertex lookOf(const MeshData::Face& face) {
    const Vec4 normal(face.normal, face.surface == Surface::Sway);
    const Vec4 color(face.color.r, face.color.g, face.color.b, face.surface == Surface::Glow);
    return {Vec3(0), glm::round(normal * 127.f), glm::round(glm::clamp(color, 0.f, 1.f) * 255.f)};
}

// Whether a triangle, seen from above, reaches into that square of the ground, which lies within the
// triangle's bounds.
bool reaches(const std::array<Vec2, 3>& corners, Vec2 low, Vec2 high) {
    // An edge parts the two if all four corners of the square lie beyond it. The sign turns
    // `across` towards the third corner, so either winding works. For the edge (0,0) to (4,0) with
    // third corner (0,4), a square from z -8 to -4 gets at most -16 and is out. A triangle with no
    // area from above gets 0, and is kept.
    for (int edge = 0; edge < 3; ++edge) {
        const Vec2 from = corners[edge], along = corners[(edge + 1) % 3] - from, across(-along.y, along.x);
        const float inward = glm::sign(glm::dot(across, corners[(edge + 2) % 3] - from));
        float most = std::numeric_limits<float>::lowest();
        for (const Vec2 corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)})
            most = std::max(most, inward * glm::dot(across, corner - from));
        if (most < 0) return false;
    }
    return true;
}

std::vector<Bounds> partsOf(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> triangles, float size) {
    std::map<std::pair<int, int>, Bounds> cells;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::array<Vec3, 3> points{vertices[triangles[i]].position, vertices[triangles[i + 1]].position,
                                         vertices[triangles[i + 2]].position};
        const Bounds box = boundsOfPoints(points);
        const std::array<Vec2, 3> seen{Vec2(points[0].x, points[0].z), Vec2(points[1].x, points[1].z),
                                       Vec2(points[2].x, points[2].z)};
        // Floored, since a plain conversion would put -0.5 in cell 0 rather than -1. From 3 to 9
        // in parts of 4 are the cells 0 to 2.
        const glm::ivec2 first(glm::floor(Vec2(box.min.x, box.min.z) / size)),
            last(glm::floor(Vec2(box.max.x, box.max.z) / size));
        for (int x = first.x; x <= last.x; ++x)
            for (int z = first.y; z <= last.y; ++z) {
                const Vec2 low = Vec2(x, z) * size, high = low + size;
                if (!reaches(seen, low, high)) continue;
                // Cut to the cell sideways but left at the triangle's full height, so a part may
                // be too large but not too small.
                cells[{x, z}].include({glm::max(box.min, Vec3(low.x, box.min.y, low.y)),
                                       glm::min(box.max, Vec3(high.x, box.max.y, high.y))});
            }
    }
    std::vector<Bounds> parts;
    for (const auto& [cell, part] : cells) parts.push_back(part);
    return parts;
}

} // namespace

GpuMesh::GpuMesh(const MeshData& mesh)
    : buffer(sizeof(Vertex), {{3, gl::Buffer::Type::Float, offsetof(Vertex, position)},
                              {4, gl::Buffer::Type::SignedByte, offsetof(Vertex, normalAndSway)},
                              {4, gl::Buffer::Type::Byte, offsetof(Vertex, colorAndGlow)}}),
      extent(boundsOfPoints(mesh.points)) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(mesh.points.size());
    std::optional<Slot::Group> group;
    for (const Slot& slot : drawingOrder(mesh, extent)) {
        // The exchange stores the new group and gives back the old one, which is empty for the
        // first face, so that face opens a batch too.
        if (std::exchange(group, slot.group) != slot.group) batches.push_back({slot.group.layer, {}, indices.size()});
        Batch& batch = batches.back();
        const MeshData::Face& face = mesh.faces[slot.face];
        const auto first = static_cast<std::uint32_t>(vertices.size());
        Vertex vertex = lookOf(face);
        for (std::uint32_t i = 0; i < face.count; ++i) {
            vertex.position = mesh.points[face.first + i];
            vertices.push_back(vertex);
            batch.bounds.include(vertex.position);
            // A fan around the first corner, right for convex faces: four corners give 0 1 2 and 0
            // 2 3.
            if (i >= 2) indices.insert(indices.end(), {first, first + i - 1, first + i});
        }
        batch.count = indices.size() - batch.first;
        // Stops growing at the batch's first face that is turned away, as the sorting puts those
        // last.
        if (!slot.facesAway) batch.facingCount = batch.count;
    }
    for (Batch& batch : batches)
        if (batch.layer == Layer::Stirring || batch.layer == Layer::Water)
            batch.parts = partsOf(vertices, std::span(indices).subspan(batch.first, batch.count),
                                  batch.layer == Layer::Water ? WaterPartSize : LeafPartSize);
    buffer.setIndices(indices);
    buffer.setVertices(vertices);
}

bool GpuMesh::has(Layer layer) const {
    return std::ranges::find(batches, layer, &Batch::layer) != batches.end();
}

Bounds GpuMesh::boundsOf(Layer layer) const {
    Bounds bounds;
    for (const Batch& batch : batches)
        if (batch.layer == layer) bounds.include(batch.bounds);
    return bounds;
}

std::size_t GpuMesh::draw(Layer layer, const Mat4& toClip, bool fromTownAngles,
                          const std::function<void(const Bounds&)>& sent) const {
    std::size_t count = 0;
    for (const Batch& batch : batches) {
        if (batch.layer != layer || !mayBeSeen(batch.bounds, toClip)) continue;
        const std::size_t indices = fromTownAngles ? batch.facingCount : batch.count;
        buffer.draw(batch.first, indices);
        count += indices;
        if (!sent) continue;
        if (batch.parts.empty()) sent(batch.bounds);
        for (const Bounds& part : batch.parts) sent(part);
    }
    return count / 3;
}

bool mayBeSeen(const Bounds& box, const Mat4& toClip) {
    if (box.isEmpty()) return false;
    const Mat4 rows = glm::transpose(toClip);
    const Vec4 center(box.center(), 1);
    const Vec3 half = box.size() / 2.f;
    // The left, right, bottom and top planes of the view; near and far are not tested. The second
    // term adds the reach of the box towards the inside. With an identity matrix, a box from x 2
    // to 4 gives 1 - 3 + 1 = -1 for the right plane, and is out.
    for (Vec4 side : {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]})
        if (glm::dot(side, center) + glm::dot(glm::abs(Vec3(side)), half) < 0) return false;
    return true;
}

Vec3 townViewDirection() {
    static const Vec3 direction = eulerRotation(Camera::TownAngles) * Forward;
    return direction;
}

} // namespace engine
