#pragma once

#include "engine/widgets/widget.h"

namespace ui {

// A row, column or grid whose children scroll by drag and wheel. A row scrolls sideways.
class ScrollView : public Widget {
public:
    ScrollView();

    void scrollToStart();
    // Brings a descendant as near to the middle as it can come.
    void scrollTo(engine::Node& item, bool animated = false);
    float getOffset() const { return offset; }

private:
    friend class Canvas;

    bool isGliding() const;
    int axis() const { return layout().flow == Flow::Row ? 0 : 1; }
    void grab();
    void drag(Vec2 units);
    void letGo();
    void turnWheel(float notches);

    void update() override;
    void onDisable() override;
    void arrange(const Rect& inner) override;
    Vec2 contentShift() const override;
    Rect clipBounds() const override;
    void paintOverChildren(Painter& painter) override;

    float offset = 0, range = 0, speed = 0, dragged = 0;
    std::optional<float> goal;
    bool held = false;
};

} // namespace ui
