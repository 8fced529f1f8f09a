/*
 * Builds a page or dialog as a holder that covers its parent, a panel inside it, and in the panel
 * a header above a body, where the caller's content runs. The frame size picks the panel's
 * measures and, if the holder's parent is a View, that view's entrance, dimming and input
 * blocking. The returned Frame points at the parts, and its close stays null without an onClose.
 */
#include "engine/widgets/builder.h"
#include "engine/widgets/painter.h"

namespace ui {
namespace {

// A frame is this large where the canvas has room for it.
constexpr Vec2 FullSize{2100, 1240}, SideSize{1000, 1240};
constexpr float DialogWidth = 920, WideDialogWidth = 1440;
constexpr float ScreenMargin = 36, BodyPadding = 36;

// The top of a panel: round above and straight below.
class Header : public Widget {
    void paint(Painter& painter) override {
        const Vec2 size = bounds().size;
        const Rect upper = Rect::between({-2, -2}, {size.x + 2, size.y});
        // The shape is one radius taller than the bar and cut off at the bar's bottom edge, which
        // removes the lower round corners: with a radius of 20, a bar of 100 is drawn 120 high and
        // cut at 100.
        painter.shape({{Vec2(0), {size.x, size.y + skin.radius}}, skin.radius, skin.fill, 0, upper});
    }
};

void sizeFrame(Built<Widget>& holder, Built<Widget>& panel, FrameSize size) {
    switch (size) {
    case FrameSize::Full:
        holder.padding(ScreenMargin * 1.5f, ScreenMargin);
        panel.size(FullSize.x, FullSize.y);
        break;
    case FrameSize::Side:
        holder.right();
        panel.size(SideSize.x, SideSize.y);
        break;
    case FrameSize::Dialog: panel.width(DialogWidth).hug(); break;
    case FrameSize::WideDialog: panel.width(WideDialogWidth).hug(); break;
    }
}

void stageFrame(View& view, Widget& panel, FrameSize size) {
    view.body = &panel;
    view.entrance = size == FrameSize::Side   ? Entrance::FromRight
                    : size == FrameSize::Full ? Entrance::FromBottom
                                              : Entrance::Pop;
    // A side frame leaves the view's own fill and input blocking as they were.
    if (size == FrameSize::Side) return;
    view.skin.fill = theme::Dim;
    view.blocksInput = true;
}

} // namespace

float sideFrameWidth() {
    return SideSize.x + ScreenMargin;
}

void Builder::header(Frame& parts, const FrameOptions& options) {
    auto bar = make<Header>("header").skin({options.color, theme::Panel.radius}).height(theme::HeaderHeight);
    parts.header = bar.padding({40, 0, options.onClose ? theme::Gap : 40, 0}).gap(16).row([&] {
        auto title = text("tmp_title", theme::LightTitle).key(options.title).grow();
        // The title is centred only when it has the bar to itself.
        parts.title = options.onClose || options.extras ? title : title.center();
        if (options.extras) options.extras();
        if (options.onClose) parts.close = closeButton(options.onClose);
    });
}

Frame Builder::frame(const FrameOptions& options, const Content& content) {
    Frame parts;
    auto holder = box("frame").cover().padding(ScreenMargin);
    holder.with([&] {
        // The last inset keeps the header and body off the lip, and the zeros let the header reach
        // the panel's edges.
        auto plate = panel("panel").padding({0, 0, 0, theme::Panel.lipDepth}).gap(0);
        sizeFrame(holder, plate, options.size);
        parts.panel = plate;
        if (auto* view = dynamic_cast<View*>(holder->parentWidget())) stageFrame(*view, *plate, options.size);
        plate.column([&] {
            header(parts, options);
            // WideDialog does not count here and gets the same spacing as a page.
            const bool dialog = options.size == FrameSize::Dialog;
            auto body = box("body").grow().padding(BodyPadding, dialog ? BodyPadding : theme::Margin);
            body->clipsChildren = true;
            parts.body = body.gap(dialog ? theme::Margin : theme::Gap).column(content);
        });
    });
    return parts;
}

} // namespace ui
