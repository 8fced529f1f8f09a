#pragma once

#include "engine/widgets/widget.h"

#include <array>

namespace ui {

class TextLayout;

// Literal text, or a key of the string tables with its arguments, which follows the language. Both
// may hold emoji, line breaks and "<#RRGGBB>" .. "</color>". It shrinks to fit before it overflows.
// Setting what is already set costs nothing.
class Text : public Widget {
public:
    explicit Text(const TextStyle& textStyle);
    ~Text() override;

    void setText(std::string_view text);
    void setKey(std::string_view key);
    void setKey(std::string_view key, std::string_view value0, std::string_view value1 = {});
    // What "{value0}" or "{value1}" stands for.
    void setValue(std::size_t index, std::string_view value);
    const std::string& getKey() const { return stringKey; }
    // In the current language, tags included.
    const std::string& getText() const;

    void setStyle(const TextStyle& to);
    void setColor(Color to) { style.color = to; }
    // 1 by default; 0 for as many as it takes.
    void setMaxLines(int lines);

    // As the player reads it.
    std::string plainText() const;
    bool overflows();
    // The key or a glyph is absent in the current language.
    bool isMissing();

private:
    float contentWidth() override;
    float contentHeight(float width) override;
    void paint(Painter& painter) override;
    void changed();
    TextLayout& laidOut();
    float alignment() const;

    TextStyle style;
    std::string stringKey;
    std::array<std::string, 2> values;
    int maxLines = 1;
    mutable std::string shown;
    mutable int shownLanguage = -1;
    std::unique_ptr<TextLayout> lines;
    int linesLanguage = -1;
};

} // namespace ui
