/*
 * Makes the random changes that the mutation tests apply to files and JSON. damage() works on
 * bytes and may leave anything behind, while distort() walks down to one value and swaps it for
 * what absurd() returns. learn() fills the texts that absurd() draws from, so it has to run first
 * for those to be used. Since all draws come from the caller's random source, the same seed and
 * input give the same change.
 */
#include "endurance/mutator.h"

#include "engine/base/lists.h"

#include <nlohmann/json.hpp>

using engine::Json;

std::string Mutator::damage(std::string& bytes) {
    if (bytes.empty()) return "nothing";
    // At most size - 1, so bytes[at] exists.
    const auto at = static_cast<std::size_t>(random.range(0, static_cast<int>(bytes.size())));
    // A power of two from 1 to 4096, cut off at the end: with 100 bytes, at 90, a draw of 32
    // becomes 10.
    const std::size_t length = std::min(std::size_t{1} << random.range(0, 13), bytes.size() - at);
    // Draws 4 and 5 both flip a bit, so that is a third of the changes.
    switch (random.range(0, 6)) {
    case 0: bytes.resize(at); return fmt::format("cut at {0}", at);
    case 1: bytes.replace(at, length, length, '\0'); return fmt::format("{0} zeros at {1}", length, at);
    case 2: bytes.erase(at, length); return fmt::format("{0} bytes gone at {1}", length, at);
    case 3: bytes.insert(at, bytes.substr(at, length)); return fmt::format("{0} bytes twice at {1}", length, at);
    default: bytes[at] ^= static_cast<char>(1 << random.range(0, 8)); return fmt::format("a bit flipped at {0}", at);
    }
}

// Elements of an array are filed under the array's own field: {"names": ["a", "b"]} puts both
// under "names".
void Mutator::learn(const Json& value, const std::string& field) {
    if (value.is_string()) engine::addOnce(texts[field], value.get<std::string>());
    if (!value.is_structured()) return;
    for (const auto& part : value.items()) learn(part.value(), value.is_object() ? part.key() : field);
}

std::string Mutator::distort(Json& document) {
    Json* value = &document;
    std::string path, field;
    // Each step down may stop the walk, one time in five at an array and one in forty at an
    // object, so whole containers are replaced too. A plain or empty value ends it.
    while (value->is_structured() && !value->empty() && random.range(0, value->is_array() ? 5 : 40) > 0) {
        const int index = random.range(0, static_cast<int>(value->size()));
        const auto part = std::next(value->begin(), index);
        // An array index leaves field alone, which matches how learn() files texts.
        if (value->is_object()) field = part.key();
        path += "." + (value->is_object() ? field : std::to_string(index));
        value = &*part;
    }
    *value = absurd(*value, field);
    return fmt::format("{0} = {1:.100}", path, value->dump());
}

Json Mutator::absurd(Json value, const std::string& field) {
    using Int = std::numeric_limits<int>;
    // Mostly keeps the kind of value, so that the change gets past parsing and into the game's
    // logic.
    if (value.is_boolean()) return !value.get<bool>();
    // Asked before is_number(), which is true of floats too.
    if (value.is_number_float()) return random.pick(std::array{0., -1., 1e-30, 0.5, 99., 3e9, 1e38, -1e38});
    if (value.is_number()) return random.pick(std::array{0, -1, 1, 7, 99, 1'000'000, Int::max(), Int::min()});
    if (value.is_string()) {
        if (engine::DateTime::parse(value.get<std::string>()))
            return random.pick(std::array{"0001-01-01T00:00:00", "0001-01-01T00:00:01", "9999-12-31T23:59:59.9999999"});
        if (!texts[field].empty() && random.range(0, 2) == 0) return random.pick(texts[field]);
        return random.pick(std::array<Json, 6>{"", "None", "Common", "{0} {value9} <b", "-2147483648", 777});
    }
    // Null counts as empty as well, so it also becomes an array of one element.
    if (value.empty()) return Json::array({random.pick(std::array<Json, 4>{-1, 99, "nothing", Json::object()})});

    const auto part = std::next(value.begin(), random.range(0, static_cast<int>(value.size())));
    const int choice = random.range(0, 4);
    // An object cannot repeat a part, so for objects choice 1 erases, as 2 and 3 do.
    if (choice == 0)
        value.clear();
    else if (choice == 1 && value.is_array())
        value.push_back(Json(*part));
    else
        value.erase(part);
    return value;
}
