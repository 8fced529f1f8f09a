/*
 * Shows a literal string or a looked-up key, and keeps two results between frames: the string in
 * shown and its layout in lines. Setters that affect either one call changed(), which drops both
 * and asks for a new layout of the widget. A change of language needs no call, as getText() and
 * laidOut() compare the language they last used with the selected one. Measuring and painting
 * share the one TextLayout, so each fits it to its own size before reading from it.
 */
#include "engine/widgets/text.h"

#include "engine/assets/localization.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/text_layout.h"

namespace ui {
namespace {

using engine::Localization;

constexpr float Unbounded = 1e6f;

// Whatever is neither Start nor End counts as the middle, Auto included.
float shareBefore(Align align) {
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

} // namespace

Text::Text(const TextStyle& textStyle) : style(textStyle) {}

// Defined here because the header just declares TextLayout, and the unique_ptr needs the full type
// to delete it.
Text::~Text() = default;

void Text::changed() {
    // Makes getText() look the key up again, even in the same language.
    shownLanguage = -1;
    lines.reset();
    invalidate();
}

void Text::setText(std::string_view text) {
    // With a key set, an equal string is not enough to return early: the text must still be cut
    // loose from the key, or it would change with the language.
    if (stringKey.empty() && shown == text) return;
    shown = text;
    stringKey.clear();
    changed();
}

void Text::setKey(std::string_view key) {
    if (key.empty()) return setText({});
    // The values are kept, here as well as when the key changes, so a new key starts with the old
    // ones until they are set.
    if (stringKey == key) return;
    stringKey = key;
    changed();
}

void Text::setKey(std::string_view key, std::string_view value0, std::string_view value1) {
    setKey(key);
    setValue(0, value0);
    setValue(1, value1);
}

void Text::setValue(std::size_t index, std::string_view value) {
    // at() throws for an index above 1, which also guards the plain access below.
    if (values.at(index) == value) return;
    values[index] = value;
    changed();
}

void Text::setStyle(const TextStyle& to) {
    // The layout is built from the size alone. The rest of the style is handed over at painting,
    // so a new colour needs no new layout.
    if (std::exchange(style, to).size != to.size) changed();
}

void Text::setMaxLines(int count) {
    if (std::exchange(maxLines, count) != count) changed();
}

const std::string& Text::getText() const {
    // The exchange notes the selected language while comparing the earlier one. A literal skips
    // the lookup and is returned as it was set.
    if (!stringKey.empty() && std::exchange(shownLanguage, Localization::selected()) != Localization::selected())
        shown = Localization::get(stringKey, values[0], values[1]);
    return shown;
}

std::string Text::plainText() const {
    return withoutColorTags(getText());
}

TextLayout& Text::laidOut() {
    // A new layout has not been fitted to an area yet; callers that need lines or a height call
    // fit() first.
    if (!lines || linesLanguage != Localization::selected())
        lines = std::make_unique<TextLayout>(getText(), style.size, maxLines);
    linesLanguage = Localization::selected();
    return *lines;
}

bool Text::overflows() {
    laidOut().fit(size() - layout().padding.total());
    return lines->overflows();
}

bool Text::isMissing() {
    return (!stringKey.empty() && !Localization::has(stringKey)) || laidOut().lacksGlyphs();
}

float Text::contentWidth() {
    return laidOut().naturalWidth();
}

// A line that shrinks keeps its height, so that neighbouring cards stay level.
float Text::contentHeight(float width) {
    // The height is left open here, so that the width alone decides how the text is fitted.
    laidOut().fit({width, Unbounded});
    return std::max(lines->height(), style.size * TextLayout::LineHeight);
}

// Without an alignment of its own, a text follows its container's.
float Text::alignment() const {
    // A text with no parent widget and no alignment of its own is centred.
    if (layout().alignX != Align::Auto || !parentWidget()) return shareBefore(layout().alignX);
    const Layout& around = parentWidget()->layout();
    // In a row without alignment the text begins at the start of its own box instead of being
    // centred in it.
    return around.flow == Flow::Row && around.alignX == Align::Auto ? 0 : shareBefore(around.alignX);
}

void Text::paint(Painter& painter) {
    Widget::paint(painter);
    const Insets& padding = layout().padding;
    const Rect area{{padding.left, padding.top}, bounds().size - padding.total()};
    // Fitted again at each paint, since contentHeight() or overflows() may have left the shared
    // layout fitted to another size.
    laidOut().fit(area.size);
    lines->paint(painter, area, {alignment(), shareBefore(layout().alignY)}, style);
}

} // namespace ui
