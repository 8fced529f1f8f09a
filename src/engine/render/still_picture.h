#pragma once

#include "engine/render/scene_view.h"

namespace engine {

// Stretches a rectangle of a view's pixels, counted from its bottom left, over the whole view.
Mat4 croppedTo(glm::ivec2 first, glm::ivec2 pixels, glm::ivec2 size);

// In software a frame costs what its triangles and pixels cost, and most of them stand still: the
// land in its many layers, the roads and every building. While the view is still they look the same
// from frame to frame, so each band of them is drawn once into a picture of the window with its
// depths, and each frame lays it in one pass; only what moves, sways, glows or ripples is drawn afresh
// over it, hidden where it passes behind what stands still. While the view pans, the picture scrolls
// along with it; while it zooms, the same picture is where the whole window is drawn without samples,
// which costs no more memory.
class StillPicture {
public:
    // A band of the window, multisampled, and its samples averaged, with the depths of one of them. In
    // software the shader that shows the band reads its samples.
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
    // What casts a real shadow stands still, or else all shadows are drawn again. So does what has
    // settled, at the cost of a new picture when it comes and when it goes.
    static bool standsStill(const SceneView::Item& item) { return item.shadow == Shadow::Cast || item.settled; }
    // The items that have the layer in the picture, or the others that have it.
    static SceneView stillOf(const SceneView& view, GpuMesh::Layer layer, bool still = true);

    // While the view pans, the picture holds only what stands still, and wraps around at its edges, so
    // that of that only what comes into view is drawn. The view is moved to whole pixels of the
    // picture, at most half a pixel from where it would be; a pan that fast hides that.
    struct Scroll {
        // All of the frame is drawn with this view, which leaves depths as they were when the
        // picture was begun, so that the picture is laid as it stands.
        Mat4 stillProjection;
        // Where the picture is out of date: its first texel there, its first pixel in the window.
        struct Piece {
            glm::ivec2 texel, pixel, size;
        };
        std::vector<Piece> stale;
    };
    // The picture is begun anew at the first frame of a pan, after a jump or a new grid of shadows,
    // and when something that stands still comes or goes where this view shows what the last one did.
    // Null if the view turns or zooms.
    std::optional<Scroll> scroll(const Mat4& viewProjection, const Sight& sight, unsigned shadowPlacings);
    // Binds the picture, to draw into a stale piece of it.
    void drawInto(const Scroll::Piece& piece);

    StillPicture(glm::ivec2 pixels, int bandRows);

    glm::ivec2 size() const { return colors.size(); }
    // Colours and depths of the whole window, drawn while the view zooms. It then shows nothing.
    const gl::Framebuffer& whole();
    bool shows(int band, const Mat4& viewProjection, const Sight& sight) const;
    // From a band into whose samples all that is still was drawn, the lying water with its colours
    // but no alpha. Binds its multisampled framebuffer again, and leaves culling off.
    void take(int band, const Band& from, const Mat4& viewProjection, const Sight& sight);
    // A band into that one, which is bound, colours and depths, which need not be cleared first; where
    // it shows only lying water, the depth lies behind the water. Leaves depth testing on and culling
    // off. While it scrolls, the picture is laid where the view now is. Into one sample it is copied,
    // which in software costs the thread that sends it a millisecond, where a pass costs the
    // rasterizer's threads a third of the frame.
    void lay(int band, const gl::Framebuffer& into);
    // Colours drawn into a band, or into the whole picture, shown in the window from that row up. The
    // driver would copy them with shaders of its own, which it compiles again at every start; ours it
    // keeps compiled on disk. Leaves the window bound, with depth testing off.
    void show(const gl::Texture& drawn, int firstRow);
    // The samples of a band, averaged as they are shown. In software the driver would average them
    // on the thread that sends the triangles, once it has waited for them; this shader averages them
    // on the rasterizer's threads, in the pass that shows them.
    void show(const Band& band, int firstRow);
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
    void draw(gl::Program& program, const gl::Texture& colorsFrom, const gl::Texture* depthsFrom, int firstRow);
    // Into the window, from that row up, over as much as the colours cover, whether the shader reads
    // them or other samples of the band.
    void showWith(gl::Program& program, const gl::Texture& colorsFrom, int firstRow);

    struct Scrolled {
        Mat4 begun;
        // In pixels.
        glm::ivec2 shift{0};
        Sight sight;
        // Those of the sight's items, in the world: an item that has left may be gone.
        std::vector<Bounds> boxes;
        unsigned shadowPlacings = 0;
    };
    void forget();

    std::vector<std::optional<Shown>> shown;
    std::optional<Scrolled> scrolled;
    std::optional<gl::Program> taking, laying, showing, averaging;
    int averagedSamples = 0;
    std::optional<gl::Buffer> sheet;
};

} // namespace engine
