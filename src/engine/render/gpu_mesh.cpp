#include "engine/render/gpu_mesh.h"

#include "engine/world3d/camera.h"
#include "engine/world3d/mesh_builder.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float CellSize = 16;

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
        const Layer layer = face.surface == Surface::Water ? Layer::Water
                            : isGround                     ? Layer::Ground
                            : stirs                        ? Layer::Stirring
                                                           : Layer::Solid;
        const bool spansCells = std::max(box.size().x, box.size().z) > CellSize;
        const glm::ivec3 cell = spansCells ? Vec3(0) : (box.center() - whole.min) / CellSize;
        slots.push_back({{layer, spansCells, cell.z, cell.x},
                         glm::dot(face.normal, view) > 0,
                         -box.max.y,
                         static_cast<std::uint32_t>(slots.size())});
    }
    std::sort(slots.begin(), slots.end());
    return slots;
}

Vertex lookOf(const MeshData::Face& face) {
    const Vec4 normal(face.normal, face.surface == Surface::Sway);
    const Vec4 color(face.color.r, face.color.g, face.color.b, face.surface == Surface::Glow);
    return {Vec3(0), glm::round(normal * 127.f), glm::round(glm::clamp(color, 0.f, 1.f) * 255.f)};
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
        if (std::exchange(group, slot.group) != slot.group) batches.push_back({slot.group.layer, {}, indices.size()});
        Batch& batch = batches.back();
        const MeshData::Face& face = mesh.faces[slot.face];
        const auto first = static_cast<std::uint32_t>(vertices.size());
        Vertex vertex = lookOf(face);
        for (std::uint32_t i = 0; i < face.count; ++i) {
            vertex.position = mesh.points[face.first + i];
            vertices.push_back(vertex);
            batch.bounds.include(vertex.position);
            if (i >= 2) indices.insert(indices.end(), {first, first + i - 1, first + i});
        }
        batch.count = indices.size() - batch.first;
        if (!slot.facesAway) batch.facingCount = batch.count;
    }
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

std::size_t GpuMesh::draw(Layer layer, const Mat4& toClip, bool fromTownAngles) const {
    std::size_t sent = 0;
    for (const Batch& batch : batches) {
        if (batch.layer != layer || !mayBeSeen(batch.bounds, toClip)) continue;
        const std::size_t count = fromTownAngles ? batch.facingCount : batch.count;
        buffer.draw(batch.first, count);
        sent += count;
    }
    return sent / 3;
}

bool mayBeSeen(const Bounds& box, const Mat4& toClip) {
    if (box.isEmpty()) return false;
    const Mat4 rows = glm::transpose(toClip);
    const Vec4 center(box.center(), 1);
    const Vec3 half = box.size() / 2.f;
    for (Vec4 side : {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]})
        if (glm::dot(side, center) + glm::dot(glm::abs(Vec3(side)), half) < 0) return false;
    return true;
}

Vec3 townViewDirection() {
    static const Vec3 direction = eulerRotation(Camera::TownAngles) * Forward;
    return direction;
}

} // namespace engine
