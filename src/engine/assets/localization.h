#pragma once

#include "engine/base/event.h"
#include "engine/base/record.h"

#include <string>
#include <vector>

namespace engine {

struct Language {
    static constexpr auto File = "languages.json";

    std::string code; // its column in the string tables
    std::string name; // in the language itself
    // File names. Each of the two also stands in for glyphs that the other lacks.
    std::string font, ideographFont;

    ENGINE_FIELDS(code, name, font, ideographFont)
};

// The chosen language, and the texts of all tables in data/strings.
class Localization {
public:
    static inline Event<> OnLanguageChanged;

    static const std::vector<Language>& languages();
    // An index into languages(); 0 at the start of a run.
    static int selected();
    static void select(int index);

    static bool has(std::string_view key);
    // With "{value0}" and "{value1}" filled in. A key that is missing reads as itself.
    static std::string get(std::string_view key, std::string_view value0 = {}, std::string_view value1 = {});

    // Throws DataError for a row that lacks a language.
    static void checkData();
    static std::vector<std::string> repeatedKeys();
};

} // namespace engine
