#pragma once

#include "engine/render/scene_view.h"

namespace engine {

// In software a frame costs what its triangles and pixels cost, and most of them stand still: the
// land in its many layers, the roads and every building. While the view is still they look the same
// from frame to frame, so each band of them is drawn once into a picture of the window with its
// depths, and each frame lays it in one pass; only what moves, sways, glows or ripples is drawn afresh
// over it, hidden where it passes behind what stands still. While the view moves, the same picture is
// where the whole window is drawn without samples, which costs no more memory.
class StillPicture {
public:
    // A band of the window, multisampled, and its samples averaged, with the depths of one of them.
    struct Band {
        Band(glm::ivec2 size, int samples);

        gl::Texture colors, depths;
        gl::Framebuffer resolved, multisampled;
    };

    // What a band of the picture depends on, besides the view: what stands still in it, and the
    // shadows on them.
    struct Sight {
        std::vector<std::pair<const GpuMesh*, Mat4>> items;
        unsigned shadowDrawings = 0;
        bool operator==(const Sight&) const = default;
    };
    static Sight sightOf(const SceneView& view, unsigned shadowDrawings);
    // The ground of what moves is in the picture only when it lies on the land. Water that is raised,
    // such as a pool on a roof, is drawn afresh; lying water is in it only as a mark of where it shows.
    static bool liesOnGround(const SceneView::Item& item, GpuMesh::Layer layer);
    // What casts a real shadow stands still, or else all shadows are drawn again.
    static bool standsStill(const SceneView::Item& item) { return item.shadow == Shadow::Cast; }
    // The items that have the layer in the picture, or the others that have it.
    static SceneView stillOf(const SceneView& view, GpuMesh::Layer layer, bool still = true);

    StillPicture(glm::ivec2 pixels, int bandRows);

    glm::ivec2 size() const { return colors.size(); }
    // Colours and depths of the whole window, drawn while the view moves. It then shows nothing.
    const gl::Framebuffer& whole();
    bool shows(int band, const Mat4& viewProjection, const Sight& sight) const;
    // From a band into whose samples all that is still was drawn, the lying water with its colours
    // but no alpha. Binds its multisampled framebuffer again, and leaves culling off.
    void take(int band, const Band& from, const Mat4& viewProjection, const Sight& sight);
    // A band into the bound one, over all that is in it, but where it shows only lying water. Leaves
    // depth testing on and culling off.
    void lay(int band);
    // Colours drawn into a band, or into the whole picture, shown in the window from that row up. The
    // driver would copy them with shaders of its own, which it compiles again at every start; ours it
    // keeps compiled on disk. Leaves the window bound, with depth testing off.
    void show(const gl::Texture& drawn, int firstRow);
    const gl::Texture& wholeColors() const { return colors; }

private:
    gl::Texture colors, depths;
    gl::Framebuffer target;
    int rows;
    struct Shown {
        Mat4 viewProjection;
        Sight sight;
    };
    // Over all that is bound, from colours, and depths if the shader reads them, of a band that begins
    // at that row of the picture.
    void draw(std::optional<gl::Program>& program, const char* shader, const gl::Texture& colorsFrom,
              const gl::Texture* depthsFrom, int firstRow);

    std::vector<std::optional<Shown>> shown;
    std::optional<gl::Program> taking, laying, showing;
    std::optional<gl::Buffer> sheet;
};

} // namespace engine
