#pragma once

#include "engine/render/ui_atlas.h"
#include "engine/widgets/painter.h"

#include <list>

namespace engine {

class Pictures;

// Turns what the widgets paint into one list of triangles, in runs that share their GL state.
class UiBatch final : public ui::Painter {
public:
    struct Vertex {
        Vec2 at, uv;
        Vec2 fromCenter; // of its shape, in pixels like the next
        Vec4 shape;      // half its width and height, its radius, the width of its ring
        glm::u8vec4 color;
        float grey;
    };
    struct Run {
        const gl::Texture* texture; // null for plain colour, which is far cheaper
        bool opaque;
        glm::ivec4 scissor;
        std::size_t first = 0, count = 0;
    };

    // Paints the running engine's canvas.
    void collect(Pictures& source);

    std::vector<Vertex> vertices;
    std::vector<Run> runs;

private:
    struct Upload {
        std::weak_ptr<ui::Pixels> source;
        int revision;
        gl::Texture texture;
    };

    void shape(const Shape& shape) override;
    void sector(const Shape& shape, float share) override;
    void triangle(const Corner& a, const Corner& b, const Corner& c) override;
    void glyph(const Glyph& glyph, Vec2 pen, float size, Color color, float outline) override;
    void emoji(char32_t code, const Picture& picture, Color tint) override;
    void portrait(const std::string& model, const Picture& picture) override;
    void pixels(const std::shared_ptr<ui::Pixels>& pixels, const Picture& picture) override;
    void stage(Stage& stage, const Picture& picture) override;

    float scale() const { return glm::length(transform[0]); }
    bool isUpright() const { return transform[0].y == 0 && transform[1].x == 0; }
    bool isAtRest() const;
    ui::Rect snapped(const ui::Rect& rect) const;
    Vertex vertex(const Shape& of, Vec2 at) const;
    void use(const gl::Texture* texture, bool opaque = false);
    void useWhite();
    void quad(const Shape& of, const ui::Rect& area, const ui::Rect& uv = {UiAtlas::White}, bool greyed = false);
    void picture(const gl::Texture& texture, const Picture& picture, const ui::Rect& uv);

    UiAtlas atlas;
    std::list<Upload> uploads;
    Pictures* pictures = nullptr;
    float pixelsPerUnit = 1;
};

} // namespace engine
