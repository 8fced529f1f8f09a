#pragma once

#include "engine/render/scene_view.h"

namespace engine {

// What the sun sees. It covers the view and a margin around it, so that it is sharp at every zoom.
// Its texels wrap around at its edges, each standing for a fixed place on a grid in the sun's space:
// when the view pans, only the strips that come into cover are drawn, and when a caster changes,
// only the texels under it. Of those, what the view does not look up yet is drawn over the next
// frames.
class ShadowMap {
public:
    // Its texels are square, so it covers as much more across as it has more texels across.
    explicit ShadowMap(glm::ivec2 texels);

    // May bind another framebuffer, and switch on depth testing and culling.
    void update(const SceneView& view);

    const gl::Texture& texture() const { return depth; }
    Mat4 worldToTexture() const;
    float texelSize() const;
    // Counts the changes to what the view last given looks up, so that what was drawn with the
    // shadows can tell when it is out of date.
    unsigned drawings() const { return drawn; }
    // Counts the times the map was laid on a new grid, after which the same place may be shaded a
    // little differently. Between those, a place is shaded the same while what casts on it stays.
    unsigned placings() const { return placed; }

private:
    struct Caster {
        std::shared_ptr<const GpuMesh> mesh;
        Mat4 toWorld;
        bool operator==(const Caster&) const = default;
    };

    // Texels counted from where the grid starts in the sun's space, not from the corner of the map;
    // the maximum is left out.
    struct Texels {
        glm::ivec2 min, max;
        bool overlaps(const Texels& other) const {
            return glm::all(glm::lessThan(min, other.max)) && glm::all(glm::lessThan(other.min, max));
        }
    };
    enum class Change { None, Shifted, Whole };

    Change cover(const Bounds& needed);
    Mat4 worldToClip() const;
    float widthFor(const Bounds& box) const;
    glm::ivec2 turnsTo(glm::ivec2 texel) const;
    Texels footprintOf(const Caster& caster) const;
    Texels texelsUnder(const Bounds& needed) const;
    bool sendsMoreThanWhole(std::span<const Texels> parts) const;
    // Takes from what is left to draw the parts to draw now.
    std::vector<Texels> takeDue(const Texels& seen);
    void draw(std::span<const Texels> stale);

    gl::Texture depth;
    gl::Framebuffer target;
    gl::Program program;
    // In the sun's space. Its corner is at `origin` on the grid of texels `spanned / texels.x` wide.
    Bounds covered;
    glm::ivec2 origin{0};
    float spanned = 0;
    std::vector<Caster> casters;
    // Stale texels that the view does not look up yet.
    std::vector<Texels> later;
    unsigned drawn = 0, placed = 0;
};

} // namespace engine
