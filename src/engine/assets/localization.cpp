#include "engine/assets/localization.h"

#include "engine/assets/data_folder.h"
#include "engine/base/run_local.h"

#include <unordered_map>

namespace engine {
namespace {

// "key", and a text for each language code.
using Row = OrderedMap<std::string, std::string>;

RunLocal<int> chosenLanguage;

std::string_view column(const Row& row, std::string_view name) {
    for (const auto& [heading, text] : row)
        if (heading == name) return text;
    return {};
}

bool hasColumn(const Row& row, std::string_view name) {
    return std::ranges::any_of(row, [name](const auto& cell) { return cell.first == name; });
}

// The rows of all tables by key. The first row of a key holds.
struct Strings {
    explicit Strings(DataFolder& folder) {
        for (const std::string& file : folder.list("strings"))
            for (const Row& row : folder.table<Row>(file))
                if (!rows.emplace(column(row, "key"), &row).second) repeated.emplace_back(column(row, "key"));
    }

    std::unordered_map<std::string_view, const Row*> rows;
    std::vector<std::string> repeated;
};

std::optional<std::string_view> lookUp(std::string_view key) {
    const auto& rows = data().derived<Strings>().rows;
    const auto found = rows.find(key);
    const std::string& code = Localization::languages().at(static_cast<std::size_t>(*chosenLanguage)).code;
    if (found == rows.end() || !hasColumn(*found->second, code)) return std::nullopt;
    return column(*found->second, code);
}

} // namespace

const std::vector<Language>& Localization::languages() {
    return table<Language>();
}

int Localization::selected() {
    return *chosenLanguage;
}

void Localization::select(int index) {
    if (index < 0 || index >= std::ssize(languages())) return;
    if (std::exchange(*chosenLanguage, index) != index) OnLanguageChanged();
}

bool Localization::has(std::string_view key) {
    return lookUp(key).has_value();
}

// One pass, so that braces inside an argument stay as they are.
std::string Localization::get(std::string_view key, std::string_view value0, std::string_view value1) {
    constexpr std::string_view First = "{value0}", Second = "{value1}";
    std::string filled;
    for (std::string_view rest = lookUp(key).value_or(key); !rest.empty();) {
        const bool isArgument = rest.starts_with(First) || rest.starts_with(Second);
        filled += !isArgument ? rest.substr(0, 1) : rest.starts_with(First) ? value0 : value1;
        rest.remove_prefix(isArgument ? First.size() : 1);
    }
    return filled;
}

void Localization::checkData() {
    if (languages().empty()) throw DataError(Language::File, 0, "", "lists no language");
    for (const std::string& file : data().list("strings")) {
        for (const auto& [check, row] : checkedRows(table<Row>(file), file)) {
            check.require(!column(row, "key").empty(), "key", "is missing");
            for (const Language& language : languages())
                check.require(hasColumn(row, language.code), language.code, "the translation is missing");
            for (const auto& [heading, text] : row)
                check.require(heading == "key" || std::ranges::count(languages(), heading, &Language::code) > 0,
                              heading, "is no language");
        }
    }
}

std::vector<std::string> Localization::repeatedKeys() {
    return data().derived<Strings>().repeated;
}

} // namespace engine
