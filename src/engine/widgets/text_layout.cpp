#include "engine/widgets/text_layout.h"

#include "engine/assets/fonts.h"
#include "engine/widgets/painter.h"

#include <algorithm>
#include <limits>

namespace ui {
namespace {

constexpr float Baseline = 0.99f; // below the top of a line, so that capitals sit in its middle
constexpr float OutlineWidth = 0.1f, ShadowDrop = 0.05f;
constexpr float EmojiSize = 1.15f, EmojiLift = 0.37f;
constexpr float Tolerance = 0.5f;

// Takes a colour tag off the front of the text, if there is one.
bool takeTag(std::string_view& text, std::vector<Color>& colors) {
    constexpr std::string_view Closing = "</color>";
    if (text.starts_with(Closing)) {
        text.remove_prefix(Closing.size());
        if (!colors.empty()) colors.pop_back();
        return true;
    }
    if (!text.starts_with("<#")) return false;
    const std::size_t end = text.find('>');
    const auto color = end == text.npos ? std::nullopt : Color::parse(text.substr(1, end - 1));
    if (!color) return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

bool isAmong(char32_t code, std::u32string_view codes) {
    return codes.find(code) != codes.npos;
}

// Pure red is unreadable on a dark ground and harsh on a pale one. A text's own colour tells which it is on.
Color inkOf(std::optional<Color> tag, const TextStyle& style) {
    constexpr Color OnDark = Color::hex(0xff948a), OnPale = Color::hex(0xdc3532);
    if (tag != Color::hex(0xff0000)) return tag.value_or(style.color);
    return style.color == theme::White ? OnDark : OnPale;
}

} // namespace

std::string withoutColorTags(std::string_view text) {
    std::string plain;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (takeTag(text, colors)) continue;
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

TextLayout::TextLayout(std::string_view text, float largestSize, int lineLimit)
    : fullSize(largestSize), size(largestSize) {
    engine::Fonts& fonts = engine::fonts();
    std::vector<Color> colors;
    while (!text.empty()) {
        if (takeTag(text, colors)) continue;
        const char32_t code = engine::takeCodePoint(text);
        if (isAmong(code, U"\r\uFE0F\u200D")) continue;
        cells.push_back({code, code == '\n' ? nullptr : &fonts.glyph(code)});
        if (!colors.empty()) cells.back().color = colors.back();
    }
    unwrappedWidth = breakLines(std::numeric_limits<float>::max());
    maxLines = lineLimit > 0 ? std::max(lines.size(), static_cast<std::size_t>(lineLimit)) : cells.size() + 1;
}

bool TextLayout::lacksGlyphs() const {
    return std::ranges::any_of(cells, [](const Cell& cell) { return cell.glyph && cell.glyph->index == 0; });
}

// After a space or hyphen, and anywhere among ideographs but not between a mark and its word.
bool TextLayout::mayBreakBefore(std::size_t index) const {
    const char32_t before = cells[index - 1].code, after = cells[index].code;
    if (after == ' ' || isAmong(after, U"，。、！？：；）》」』”…,.!?:;)%") || isAmong(before, U"（《「『“("))
        return false;
    return before == ' ' || before == '-' || engine::isIdeograph(before) || engine::isIdeograph(after);
}

// The line's end is where the next one begins; its width leaves out the spaces that it ends on.
TextLayout::Line TextLayout::nextLine(std::size_t begin, float room) const {
    std::optional<Line> lastBreak;
    float pen = 0, inked = 0;
    for (std::size_t i = begin; i < cells.size(); ++i) {
        if (!cells[i].glyph) return {begin, i + 1, inked};
        if (i > begin && mayBreakBefore(i)) lastBreak = Line{begin, i, inked};
        pen += cells[i].glyph->advance;
        if (cells[i].code == ' ') continue;
        if (pen > room && lastBreak) return *lastBreak;
        inked = pen;
    }
    return {begin, cells.size(), inked};
}

float TextLayout::breakLines(float room) {
    lines.clear();
    float widest = 0;
    for (std::size_t begin = 0; begin < cells.size(); begin = lines.back().end)
        widest = std::max(widest, lines.emplace_back(nextLine(begin, room)).width);
    return widest;
}

// Narrows the lines for as long as they stay as many, so that no word is left alone on the last.
void TextLayout::balance(float room) {
    const std::size_t count = lines.size();
    for (float step = room / 4; step > 0.5f; step /= 2) {
        breakLines(room - step);
        if (lines.size() == count) room -= step;
    }
    breakLines(room);
}

// At the smallest size the limit on lines is lifted: another line is better than an overflow.
void TextLayout::fit(Vec2 into) {
    if (std::exchange(box, into) == into) return;
    const Vec2 room = into + Tolerance;
    for (size = fullSize;; size = std::max(theme::SmallestText, size - 2)) {
        const float widest = breakLines(room.x / size) * size;
        fits = widest <= room.x && height() - (LineHeight - 1) * size <= room.y;
        if (size <= theme::SmallestText || (fits && lines.size() <= maxLines)) break;
    }
    if (lines.size() > 1) balance(room.x / size);
}

void TextLayout::paint(Painter& painter, const Rect& area, Vec2 align, const TextStyle& style) const {
    const auto forEachGlyph = [&](const auto& draw) {
        float y = area.origin.y + (area.size.y - height()) * align.y + Baseline * size;
        for (const Line& line : lines) {
            float x = area.origin.x + (area.size.x - line.width * size) * align.x;
            for (std::size_t i = line.begin; i < line.end && cells[i].glyph; ++i) {
                if (cells[i].code != ' ') draw(cells[i], Vec2(x, y));
                x += cells[i].glyph->advance * size;
            }
            y += LineHeight * size;
        }
    };
    if (style.outline.a > 0)
        forEachGlyph([&](const Cell& cell, Vec2 pen) {
            if (!cell.glyph->isEmoji)
                painter.glyph(*cell.glyph, pen + Vec2(0, ShadowDrop * size), size, style.outline, OutlineWidth * size);
        });
    forEachGlyph([&](const Cell& cell, Vec2 pen) {
        if (!cell.glyph->isEmoji) return painter.glyph(*cell.glyph, pen, size, inkOf(cell.color, style), 0);
        const Vec2 center = pen + Vec2(cell.glyph->advance / 2, -EmojiLift) * size;
        painter.emoji(cell.code, {Rect::around(center, Vec2(EmojiSize * size))});
    });
}

} // namespace ui
