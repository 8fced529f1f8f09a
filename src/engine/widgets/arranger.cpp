/*
 * Measures and places the children of a widget as a row, column, grid or stack. The constructor
 * sets floating children aside; they count in no measurement and are placed last. width and height
 * tell what the children would like, and arrange then fits them into the rectangle it is given.
 * Rows and columns describe their children as claims, which share fits to the room. Measuring and
 * arranging use the same helpers for row widths and grid rows, so a height is measured with the
 * widths that the children later get.
 */
#include "engine/widgets/arranger.h"

#include <algorithm>
#include <numeric>

namespace ui {
namespace {

// What a growing child of a row keeps however crowded the row is.
constexpr float LeastGrownWidth = 120;

float sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.f);
}

// Where to start within the spare room: with 20 to spare, End gives 20 and Center 10. Stretch
// counts as Center, for a child that has a size of its own and so cannot stretch. Negative spare
// lets a centred child stick out equally on both sides.
float lead(Align align, float spare) {
    if (align == Align::End) return spare;
    return align == Align::Center || align == Align::Stretch ? spare / 2 : 0;
}

// A child that hugs its content or has a set size keeps it, whatever the alignment.
bool isStretched(const Layout& child, int axis, Align align) {
    return align == Align::Stretch && !child.hugs && child.size[axis] == 0;
}

} // namespace

Arranger::Arranger(Widget& container) : parent(container), rules(container.rules) {
    for (Widget* child : container.children())
        if (!child->rules.floating) flowing.push_back(child);
}

// The total between that many children, so gaps(2) is the width of a single gap.
float Arranger::gaps(std::size_t count) const {
    return count > 1 ? rules.gap.value_or(theme::Gap) * static_cast<float>(count - 1) : 0;
}

float Arranger::widestChild() const {
    float widest = 0;
    for (Widget* child : flowing) widest = std::max(widest, child->naturalWidth());
    return widest;
}

Align Arranger::across(const Widget& child, int axis) const {
    // A row stretches nothing upwards unasked: its bars and sliders keep their height.
    const bool inRow = rules.flow == Flow::Row;
    // The child's own wish goes before the container's alignment, and that before the default of
    // the flow.
    if (child.rules.stretches && (axis == 0 || inRow)) return Align::Stretch;
    const Align set = axis == 0 ? rules.alignX : rules.alignY;
    return set != Align::Auto ? set : inRow ? Align::Center : Align::Stretch;
}

float Arranger::width() const {
    if (rules.flow == Flow::Grid) {
        // Without a column count, the natural width is that of all children side by side.
        const std::size_t columns = rules.columns > 0 ? static_cast<std::size_t>(rules.columns) : flowing.size();
        return std::max(rules.cellWidth, widestChild()) * static_cast<float>(columns) + gaps(columns);
    }
    if (rules.flow != Flow::Row) return widestChild();
    float fixed = gaps(flowing.size()), shares = 0, perShare = 0;
    for (Widget* child : flowing) {
        const float grow = child->rules.grow;
        shares += grow;
        if (grow > 0)
            perShare = std::max(perShare, child->naturalWidth() / grow);
        else
            fixed += child->naturalWidth();
    }
    return fixed + shares * perShare;
}

float Arranger::height(float room) const {
    if (rules.flow == Flow::Grid) {
        const auto rows = gridRowHeights(room);
        return sum(rows) + gaps(rows.size());
    }
    const auto widths = rules.flow == Flow::Row ? rowWidths(room) : std::vector<float>();
    float total = 0;
    for (std::size_t i = 0; i < flowing.size(); ++i) {
        Widget& child = *flowing[i];
        const float own = child.heightFor(widths.empty() ? widthIn(child, room, across(child, 0)) : widths[i]);
        // A column adds its children up; a row or stack is as high as its highest child.
        total = rules.flow == Flow::Column ? total + own : std::max(total, own);
    }
    return rules.flow == Flow::Column ? total + gaps(flowing.size()) : total;
}

// Tells whether a widget can give up height in a crowded column. A set height rules it out;
// otherwise the widget's own rule decides, or else any child that yields, at whatever depth.
bool Arranger::yields(Widget& widget) {
    if (widget.rules.size.y > 0) return false;
    if (widget.rules.yields) return widget.rules.flow != Flow::Row;
    return std::ranges::any_of(widget.children(), [](Widget* child) { return yields(*child); });
}

// Those that grow divide what the others leave, but get no less than they claim. If that is too
// much, those that yield give way first, and then all that can.
std::vector<float> Arranger::share(std::vector<Claim> claims, float room) {
    const auto isServed = [](const Claim& claim) { return claim.grow == 0; };
    // A growing claim that would get less than its length is fixed at that length, and the rest is
    // divided anew. In a room of 300 with two claims of grow 1, lengths 200 and 50, both would get
    // 150; the first is fixed at 200 and the second gets 100. Each repeat fixes at least one
    // claim, so the loop ends.
    for (bool again = true; again && !std::ranges::all_of(claims, isServed);) {
        float left = room, shares = 0;
        for (const Claim& claim : claims) {
            shares += claim.grow;
            if (isServed(claim)) left -= claim.length;
        }
        again = false;
        for (Claim& claim : claims) {
            if (isServed(claim) || left * claim.grow / shares >= claim.length) continue;
            claim.grow = 0;
            again = true;
        }
        for (Claim& claim : claims)
            if (!again && !isServed(claim)) claim.length = left * claim.grow / shares;
    }
    // Lengths shrink in proportion to their slack, the part above their least. In a room of 200, a
    // yielding 150 with least 50 and a firm 120 with least 60 are 70 too long, and the first
    // shrinks to 80. In a room of 100 both go down to their least, and 10 still stick out.
    for (const bool onlyYielding : {true, false}) {
        const auto slack = [&](const Claim& claim) {
            return claim.yields || !onlyYielding ? std::max(0.f, claim.length - claim.least) : 0;
        };
        float excess = -room, allSlack = 0;
        for (const Claim& claim : claims) {
            excess += claim.length;
            allSlack += slack(claim);
        }
        if (excess <= 0 || allSlack <= 0) continue;
        for (Claim& claim : claims) claim.length -= slack(claim) * std::min(1.f, excess / allSlack);
    }
    std::vector<float> lengths;
    for (const Claim& claim : claims) lengths.push_back(claim.length);
    return lengths;
}

std::vector<float> Arranger::rowWidths(float room) const {
    std::vector<Claim> claims;
    for (Widget* child : flowing) {
        const Layout& asks = child->rules;
        const float least = std::max(asks.size.x, asks.minSize.x), natural = child->naturalWidth();
        // A growing child claims no more than LeastGrownWidth unless its least width is larger:
        // one of natural width 300 claims 120, one of 80 claims 80. What it gets beyond that comes
        // from its share.
        const float length = asks.grow > 0 ? std::max(least, std::min(natural, LeastGrownWidth)) : natural;
        claims.push_back({length, least, asks.grow, !asks.hugs});
    }
    return share(std::move(claims), room - gaps(flowing.size()));
}

float Arranger::widthIn(Widget& child, float room, Align align) {
    return isStretched(child.rules, 0, align) ? room : std::min(room, child.naturalWidth());
}

float Arranger::heightIn(Widget& child, float width, float room, Align align) {
    return isStretched(child.rules, 1, align) ? room : std::min(room, child.heightFor(width));
}

void Arranger::placeIn(Widget& child, const Rect& slot, Align x, Align y) {
    // Width comes first, because the height depends on it.
    const float width = widthIn(child, slot.size.x, x);
    const Vec2 size(width, heightIn(child, width, slot.size.y, y)), spare = slot.size - size;
    child.place({slot.origin + Vec2(lead(x, spare.x), lead(y, spare.y)), size});
}

void Arranger::arrange(const Rect& inner) const {
    switch (rules.flow) {
    case Flow::Row: arrangeRow(inner); break;
    case Flow::Column: arrangeColumn(inner); break;
    case Flow::Grid: arrangeGrid(inner); break;
    case Flow::Stack:
        for (Widget* child : flowing) placeIn(*child, inner, across(*child, 0), across(*child, 1));
    }
    for (Widget* child : parent.children())
        if (child->rules.floating) arrangeFloating(*child);
}

void Arranger::arrangeRow(const Rect& inner) const {
    const auto widths = rowWidths(inner.size.x);
    // A growing child leaves nothing to spare, so the alignment shows mainly in rows without one.
    float x = inner.origin.x + lead(rules.alignX, inner.size.x - sum(widths) - gaps(widths.size()));
    for (std::size_t i = 0; i < flowing.size(); ++i) {
        const Align align = across(*flowing[i], 1);
        const float height = heightIn(*flowing[i], widths[i], inner.size.y, align);
        flowing[i]->place({{x, inner.origin.y + lead(align, inner.size.y - height)}, {widths[i], height}});
        x += widths[i] + gaps(2);
    }
}

void Arranger::arrangeColumn(const Rect& inner) const {
    std::vector<Claim> claims;
    for (Widget* child : flowing) {
        const Layout& asks = child->rules;
        const float natural = child->heightFor(widthIn(*child, inner.size.x, across(*child, 0)));
        const bool gives = yields(*child), grows = asks.grow > 0;
        // A child that neither yields nor grows has its natural height as its least, so it has no
        // slack and the column overflows rather than squeeze it.
        const float least = gives || grows ? std::max(asks.size.y, asks.minSize.y) : natural;
        // A child that both yields and grows claims just its least, leaving the others their
        // natural height, and then grows into what remains.
        claims.push_back({gives && grows ? least : natural, least, asks.grow, gives});
    }
    const auto heights = share(std::move(claims), inner.size.y - gaps(flowing.size()));
    float y = inner.origin.y + lead(rules.alignY, inner.size.y - sum(heights) - gaps(heights.size()));
    for (std::size_t i = 0; i < flowing.size(); ++i) {
        const Align align = across(*flowing[i], 0);
        const float width = widthIn(*flowing[i], inner.size.x, align);
        flowing[i]->place({{inner.origin.x + lead(align, inner.size.x - width), y}, {width, heights[i]}});
        y += heights[i] + gaps(2);
    }
}

std::size_t Arranger::gridColumns(float room) const {
    if (rules.columns > 0) return static_cast<std::size_t>(rules.columns);
    const float least = std::max(1.f, rules.cellWidth > 0 ? rules.cellWidth : widestChild());
    // One gap is added to the room because the last column has none after it. With room 320, cells
    // of 100 and gaps of 10, 330.5 / 110 gives 3 columns; the extra half keeps a rounding error
    // from costing one.
    return static_cast<std::size_t>(std::max(1.f, (room + gaps(2) + 0.5f) / (least + gaps(2))));
}

float Arranger::gridCellWidth(float room) const {
    const std::size_t columns = gridColumns(room);
    // Cells widen to fill the room: 3 columns in 350 with gaps of 10 are 110 wide.
    return std::max(0.f, room - gaps(columns)) / static_cast<float>(columns);
}

std::vector<float> Arranger::gridRowHeights(float room) const {
    const std::size_t columns = gridColumns(room);
    const float cell = gridCellWidth(room);
    // Rounded up: 7 children in 3 columns need 3 rows, and no children need none.
    std::vector<float> rows((flowing.size() + columns - 1) / columns);
    for (std::size_t i = 0; i < flowing.size(); ++i)
        rows[i / columns] =
            std::max(rows[i / columns], flowing[i]->heightFor(widthIn(*flowing[i], cell, Align::Stretch)));
    return rows;
}

// The grid's own alignment places a last row that is not full, and the rows as a whole.
void Arranger::arrangeGrid(const Rect& inner) const {
    const std::size_t columns = gridColumns(inner.size.x);
    const float cell = gridCellWidth(inner.size.x), step = cell + gaps(2);
    auto rows = gridRowHeights(inner.size.x);
    const float spare = inner.size.y - sum(rows) - gaps(rows.size());
    const bool fills = rules.alignY == Align::Stretch;
    float y = inner.origin.y + (fills ? 0 : lead(rules.alignY, spare));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Spare height is spread evenly over the rows; if it is negative, they shrink alike.
        if (fills) rows[row] += spare / static_cast<float>(rows.size());
        const std::size_t count = std::min(columns, flowing.size() - row * columns);
        // A last row with 1 of 3 cells and a step of 110 has 220 to spare, so Center moves it in
        // by 110.
        float x = inner.origin.x + lead(rules.alignX, static_cast<float>(columns - count) * step);
        for (std::size_t column = 0; column < count; ++column, x += step)
            placeIn(*flowing[row * columns + column], {{x, y}, {cell, rows[row]}}, Align::Stretch, Align::Stretch);
        y += rows[row] + gaps(2);
    }
}

void Arranger::arrangeFloating(Widget& child) const {
    const Layout::Floating& at = *child.rules.floating;
    if (at.covers) return child.place(parent.bounds());
    const float width = child.naturalWidth();
    const Vec2 size(width, child.heightFor(width));
    // The anchor is a fraction of the container's size and the pivot one of the child's. In a
    // container 200 wide, a child 40 wide with anchor 1, pivot 1 and offset -10 starts at 150.
    child.place({parent.placed.size * at.anchor - size * at.pivot + at.offset, size});
}

} // namespace ui
