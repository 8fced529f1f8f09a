#pragma once

#include "engine/render/scene_view.h"

namespace engine {

// Stretches a rectangle of a view's pixels, counted from its bottom left, over the whole view.
Mat4 croppedTo(glm::ivec2 first, glm::ivec2 pixels, glm::ivec2 size);

// In software a frame costs what its triangles and pixels cost, and most of them stand still: the
// land in its many layers, the roads, every building and the water. While the view is still they look
// the same from frame to frame, so each band of them is drawn once into a picture of the window with
// its depths; only what moves, sways or glows, and the streaks of light on the water, is drawn afresh,
// into samples of its own that are laid over the picture as they are shown, hidden where it passes
// behind what stands still. Laying the picture into every sample would cost as much as all the rest.
// While the view pans, the picture scrolls along with it; while it zooms, the same picture is where
// the whole window is drawn without samples, which costs no more memory.
class StillPicture {
public:
    // A band of the window, multisampled. In software the shaders that show the band and take the
    // picture from it read its samples.
    struct Band {
        Band(glm::ivec2 size, int samples);

        glm::ivec2 size() const { return multisampled.size(); }
        // Its samples averaged, with the depths of one of them. Made when first needed; in software only
        // a pan needs them, and at rest they are let go, for the memory.
        struct Averaged {
            explicit Averaged(glm::ivec2 size);

            gl::Texture colors, depths;
            gl::Framebuffer framebuffer;
        };
        const Averaged& averaged();
        void letAveragedGo() { kept.reset(); }

        gl::Framebuffer multisampled;

    private:
        std::optional<Averaged> kept;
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
    // such as a pool on a roof, is drawn afresh; lying water is in it as a mark, in its colours with
    // no alpha, and only its streaks of light are drawn afresh.
    static bool liesOnGround(const SceneView::Item& item, GpuMesh::Layer layer);
    // What casts a real shadow stands still, or else all shadows are drawn again. So does what has
    // settled, at the cost of a new picture when it comes and when it goes.
    static bool standsStill(const SceneView::Item& item) { return item.shadow == Shadow::Cast || item.settled; }
    // The items that have the layer in the picture, or the others that have it.
    static SceneView stillOf(const SceneView& view, GpuMesh::Layer layer, bool still = true);

    // Where what moves is drawn into a band's samples, in squares of the band, each marked by what may
    // reach it. Elsewhere the samples are clear, and the band shows the picture alone there: in
    // software, reading the four samples of every pixel cost a sixth of a frame.
    class Cover {
    public:
        static constexpr int Square = 16;

        explicit Cover(glm::ivec2 pixels);
        // A box in the world, of which `toClip` takes every point into the band.
        void include(const Bounds& box, const Mat4& toClip);
        // The runs of squares in each row that are covered, or those that are not, as triangles over
        // the band, from -1 to 1.
        std::vector<Vec2> triangles(bool covered) const;

    private:
        glm::ivec2 pixels, squares;
        std::vector<bool> covered;
    };

    // While the view is still, what moves is drawn into a band's samples, which hold nothing else, and
    // is hidden behind what stands still by the picture's depths there, which its fragment shaders
    // read: one that calls `hideBehindStill()` first does so in the program that `hiding` makes of it,
    // and nothing in any other. Each sample is hidden by itself, at its place in the pixel, as the test
    // of depths would hide it, so that where what moves passes into what stands still, the edge keeps
    // its steps; the places are those of four samples in software. The streaks on the lying water
    // read the picture's colours instead, whose alpha is none where the water shows.
    struct Hiding {
        const gl::Texture &depths, &colors;
        int firstRow;
        // The picture's depth from that of the fragment: x + y * depth.
        Vec2 depthFrom{0, 1};
        // Where all that is drawn behind it is marked.
        Cover* drawn = nullptr;
    };
    static constexpr auto HidingShader = R"(
#ifdef HIDING
uniform highp sampler2D stillDepths;
uniform sampler2D stillColors;
uniform int stillFirstRow;
uniform vec2 stillDepthFrom;
const vec2 SamplePlaces[4] = vec2[4](vec2(-.125, -.375), vec2(.375, -.125), vec2(-.375, .125), vec2(.125, .375));
#endif
void hideBehindStill() {
#ifdef HIDING
    float depth = stillDepthFrom.x + stillDepthFrom.y * gl_FragCoord.z;
    vec2 slope = vec2(dFdx(depth), dFdy(depth));
    float still = texelFetch(stillDepths, ivec2(gl_FragCoord.xy) + ivec2(0, stillFirstRow), 0).r;
    int shown = 0;
    for (int i = 0; i < 4; ++i)
        if (depth + dot(slope, SamplePlaces[i]) < still) shown |= 1 << i;
    if (shown == 0) discard;
    gl_SampleMask[0] = shown;
#endif
}
// How much of the pixel the lying water covers, where it is marked in the picture by no alpha.
float stillWaterShare() {
#ifdef HIDING
    return 1. - texelFetch(stillColors, ivec2(gl_FragCoord.xy) + ivec2(0, stillFirstRow), 0).a;
#else
    return 1.;
#endif
})";
    // Made once, and in use.
    static gl::Program& hiding(std::optional<gl::Program>& program, std::string_view vertexShader,
                               std::string_view fragmentShader, const Hiding& behind);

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
    // but no alpha, in software. Binds its multisampled framebuffer again, and leaves culling off.
    void take(int band, const Band& from, const Mat4& viewProjection, const Sight& sight);
    // While it scrolls, a band of it where the view now is, colours and depths, copied into one without
    // samples, which need not be cleared first and is left bound. Leaves depth testing on and culling
    // off. In software that costs the thread that sends it a millisecond, where a pass would cost the
    // rasterizer's threads a third of the frame.
    void lay(int band, const gl::Framebuffer& into);
    // Colours drawn into a band, or into the whole picture, shown in the window from that row up. The
    // driver would copy them with shaders of its own, which it compiles again at every start; ours it
    // keeps compiled on disk. Leaves the window bound, with depth testing off.
    void show(const gl::Texture& drawn, int firstRow);
    // The samples of a band, averaged as they are shown. In software the driver would average them
    // on the thread that sends the triangles, once it has waited for them; this shader averages them
    // on the rasterizer's threads, in the pass that shows them.
    void show(Band& band, int firstRow);
    // Behind the picture, in a band into which it was taken.
    Hiding hidingIn(int band) const { return {depths, colors, band * rows}; }
    // The samples of what moves in a band, averaged and laid over the picture as they are shown, where
    // they were drawn.
    void showOver(const Band& band, int firstRow, const Cover& drawn);
    const gl::Texture& wholeColors() const { return colors; }

private:
    gl::Texture colors, depths;
    gl::Framebuffer target;
    int rows;
    struct Shown {
        Mat4 viewProjection;
        Sight sight;
    };
    // Over all that is bound, or over those triangles of it, reading colours if they are given, of a
    // band that begins at that row.
    void draw(gl::Program& program, const gl::Texture* colorsFrom, int firstRow,
              const std::vector<Vec2>* triangles = nullptr);
    // Into the window, from that row up, over a band of that size or those triangles of it, whether the
    // shader reads the colours or samples of the band, or colours that begin at another row.
    void showWith(gl::Program& program, const gl::Texture* colorsFrom, glm::ivec2 size, int firstRow,
                  const std::vector<Vec2>* triangles = nullptr, std::optional<int> readRow = std::nullopt);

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
    // The samples of a band averaged, alone or over the colours that it shows.
    gl::Program& averagingFor(const Band& band, bool overColors);

    // Of a count of samples, which is written into their sources.
    gl::Program& withSamples(std::optional<gl::Program>& program, const char* source, int count,
                             const char* defined = "");

    std::optional<gl::Program> taking, showing;
    std::optional<gl::Program> averaging[2];
    int sampleCount = 0;
    // One triangle over all, and those of pieces.
    gl::Buffer sheet, pieces;
};

} // namespace engine
