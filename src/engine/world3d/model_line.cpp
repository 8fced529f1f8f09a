/*
 * Cuts a line of model text into named fields without working out any value. The constructor takes
 * the first word as the name and passes the others to takeWord, which tells them apart by their
 * marks; what has no mark is a flag or, by position, size, colour and cap colour. The checks at
 * the end wait for all words, as options come in any order. The fields are views, so the text must
 * outlive the line.
 */
#include "engine/world3d/model_line.h"

#include "engine/base/text.h"
#include "engine/world3d/model_scope.h"

namespace engine {
namespace {

// Each word maps to the member it fills, so a new option needs only a field and an entry here.
constexpr std::pair<std::string_view, std::string_view ModelLine::*> Options[] = {
    {"to", &ModelLine::to},     {"rx", &ModelLine::rx},       {"ry", &ModelLine::ry},       {"rz", &ModelLine::rz},
    {"turn", &ModelLine::turn}, {"scale", &ModelLine::scale}, {"sides", &ModelLine::sides}, {"top", &ModelLine::top},
    {"lean", &ModelLine::lean}, {"n", &ModelLine::n},         {"nx", &ModelLine::nx},       {"ny", &ModelLine::ny},
    {"nz", &ModelLine::nz},     {"if", &ModelLine::condition}};
constexpr std::pair<std::string_view, bool ModelLine::*> Switches[] = {
    {"mx", &ModelLine::mx}, {"mz", &ModelLine::mz}, {"loose", &ModelLine::loose}};
constexpr std::pair<std::string_view, Surface> Surfaces[] = {
    {"sway", Surface::Sway}, {"waves", Surface::Water}, {"glow", Surface::Glow}};

template <class Table> auto entryOf(const Table& table, std::string_view word) {
    const auto found = std::ranges::find(table, word, [](const auto& entry) { return entry.first; });
    return found == std::end(table) ? std::nullopt : std::optional(found->second);
}

} // namespace

ModelLine::ModelLine(std::string_view text) {
    for (std::string_view word : split(text, ' ')) {
        if (word.empty()) continue;
        if (!name.empty()) {
            takeWord(word);
            continue;
        }
        // The first word decides what the line is: if it names no shape, it is taken for a model,
        // whose existence is not checked here.
        name = word;
        shape = enumFromName<Shape>(name);
    }
    // Words without a mark fill the size first, so a colour implies a size, and a missing size
    // shows as a missing colour.
    if (shape && color.empty()) throw ModelMistake("a shape needs a size and a colour");
    if (shape && (loose || !arguments.empty())) throw ModelMistake("only a model takes arguments or is loose");
    if (!shape && !(size.empty() && to.empty() && sides.empty() && top.empty() && lean.empty()))
        throw ModelMistake("{0} is not a shape, so it takes only name=value arguments and placing", name);
}

// In "box 2,1 red @4,0,0 ry:45" the size is "2,1", the colour "red", at "4,0,0" and ry "45". The
// equals sign is looked for before the colon, so an argument's value may contain a colon.
void ModelLine::takeWord(std::string_view word) {
    if (word.starts_with('@')) {
        at = word.substr(1);
    } else if (const auto equals = word.find('='); equals != word.npos) {
        arguments.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    } else if (const auto colon = word.find(':'); colon != word.npos) {
        const auto option = entryOf(Options, word.substr(0, colon));
        if (!option) throw ModelMistake("there is no option {0}", word.substr(0, colon));
        this->** option = word.substr(colon + 1);
    } else if (!takeFlag(word)) {
        // A third unmarked word is the cap colour; a fourth has no place left.
        if (!capColor.empty()) throw ModelMistake("{0} is one word too many", word);
        (size.empty() ? size : color.empty() ? color : capColor) = word;
    }
}

bool ModelLine::takeFlag(std::string_view word) {
    // The assignment is also the result: it sets the flag and reports the word as taken.
    if (const auto flag = entryOf(Switches, word)) return this->**flag = true;
    const auto kind = entryOf(Surfaces, word);
    if (kind) surface = kind;
    return kind.has_value();
}

} // namespace engine
