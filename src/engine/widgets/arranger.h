#pragma once

#include "engine/widgets/widget.h"

namespace ui {

// Measures and places the children of one widget by its Layout. Widths are settled first, and
// heights follow from them, because text wraps.
class Arranger {
public:
    explicit Arranger(Widget& container);

    float width() const;
    float height(float width) const;
    void arrange(const Rect& inner) const;

private:
    // One child's claim on the length of a row or column.
    struct Claim {
        float length, least, grow;
        bool yields;
    };

    static bool yields(Widget& widget);
    static std::vector<float> share(std::vector<Claim> claims, float room);
    static float widthIn(Widget& child, float room, Align align);
    static float heightIn(Widget& child, float width, float room, Align align);
    static void placeIn(Widget& child, const Rect& slot, Align x, Align y);

    float gaps(std::size_t count) const;
    float widestChild() const;
    Align across(const Widget& child, int axis) const;
    std::vector<float> rowWidths(float room) const;
    std::size_t gridColumns(float room) const;
    float gridCellWidth(float room) const;
    std::vector<float> gridRowHeights(float room) const;
    void arrangeRow(const Rect& inner) const;
    void arrangeColumn(const Rect& inner) const;
    void arrangeGrid(const Rect& inner) const;
    void arrangeFloating(Widget& child) const;

    Widget& parent;
    const Layout& rules;
    std::vector<Widget*> flowing;
};

} // namespace ui
