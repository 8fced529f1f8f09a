/*
 * Works out the numbers and colours written in a model's lines by recursive descent: numbers calls
 * comparison, which calls sum, then product, then factor, and a bracket leads back to comparison.
 * Each step cuts what it has read off the front of the same view, so anything left over at the end
 * is a mistake. Names are resolved in one place, lookUp. The random source lives in the scope, so
 * what rnd gives depends on the order in which expressions are read.
 */
#include "engine/world3d/model_scope.h"

#include "engine/base/lists.h"
#include "engine/base/text.h"

#include <cctype>

namespace engine {
namespace {

bool take(std::string_view& text, char sign) {
    if (!text.starts_with(sign)) return false;
    text.remove_prefix(1);
    return true;
}

// A name, a number or a colour code.
std::string_view takeWord(std::string_view& text) {
    // Blanks belong to no word and are skipped nowhere, so "1 + 2" fails in numbers with " + 2"
    // left over.
    const auto end = std::ranges::find_if(
        text, [](unsigned char c) { return !std::isalnum(c) && c != '_' && c != '.' && c != '#'; });
    const std::string_view word(text.begin(), end);
    text.remove_prefix(word.size());
    return word;
}

// A brightness of .8 asks for a share of .2 of black, and 1.3 for .3 of the default colour; from 2
// upwards that share stays at 1.
Color shaded(Color color, float brightness) {
    return brightness < 1 ? color.mixed({0, 0, 0}, 1 - brightness) : color.mixed({}, std::min(brightness - 1, 1.f));
}

} // namespace

// The order decides which meaning wins: a parameter named i hides the copy number, and one named
// like a palette colour hides that colour.
std::optional<ModelScope::Value> ModelScope::lookUp(std::string_view name) {
    if (const auto literal = parseNumber<float>(name)) return *literal;
    if (name.starts_with('#')) return Color::parse(name);
    for (const auto* bindings : {&parameters, &recolored})
        if (const Binding* found = findBy(*bindings, &Binding::first, name)) return found->second;
    if (name == "i") return static_cast<float>(copy);
    if (name == "ix" || name == "iy" || name == "iz") return static_cast<float>(cell[name[1] - 'x']);
    if (name == "rnd") return random.value();
    if (const Color* found = findColor(name, *overrides)) return *found;
    return std::nullopt;
}

ModelScope::Value ModelScope::value(std::string_view text) {
    // The bar is split off before anything else, so in red|blue*.8 only blue is shaded. Every
    // choice is worked out, even those not taken, so a mistake in any of them is found.
    if (text.find('|') != text.npos) {
        std::vector<Value> choices;
        for (std::string_view choice : split(text, '|')) choices.push_back(value(choice));
        // Neighbouring cells differ by one in the sum, which makes red|white a chequered pattern:
        // cell (1,0,1) gives 2 % 2 = 0, red.
        return choices[static_cast<std::size_t>(cell.x + cell.y + cell.z) % choices.size()];
    }
    std::string_view rest = text;
    const auto first = lookUp(takeWord(rest));
    // The number is read again from the start of the text, so one that begins with rnd draws
    // twice. Texts such as -w/2 come here too, as they start with no word.
    if (!first || std::holds_alternative<float>(*first)) return number(text);
    if (rest.empty()) return *first;
    if (!take(rest, '*')) throw ModelMistake("a colour can only be shaded, as in red*.8");
    // Everything after the star is one expression: red*.5+.3 shades by .8.
    return shaded(std::get<Color>(*first), number(rest));
}

Color ModelScope::color(std::string_view text) {
    const Value found = value(text);
    if (!std::holds_alternative<Color>(found)) throw ModelMistake("{0} is not a colour", text);
    return std::get<Color>(found);
}

float ModelScope::number(std::string_view text) {
    return numbers(text, 1, 1).x;
}

Vec3 ModelScope::numbers(std::string_view text, int least, int most) {
    std::string_view rest = text;
    Vec3 found(0);
    int count = 0;
    do {
        const float next = comparison(rest);
        if (!std::isfinite(next)) throw ModelMistake("{0} divides by zero", text);
        // Writing to all the remaining axes lets the last number fill the rest: "1,2" gives 1,1,1
        // and then 1,2,2. A fourth number is stored nowhere but still counted, so the check below
        // sees it.
        for (int axis = count++; axis < 3; ++axis) found[axis] = next;
    } while (take(rest, ','));
    if (!rest.empty()) throw ModelMistake("cannot read {0}", text);
    if (count < least || count > most)
        throw ModelMistake("{0} should be {1} numbers", text, count < least ? least : most);
    return found;
}

// Gives 1 or 0, which can be used in a sum, as in (i>2)*5. Just one comparison is read at each
// level.
float ModelScope::comparison(std::string_view& text) {
    const float left = sum(text);
    if (take(text, '<')) return left < sum(text);
    if (take(text, '>')) return left > sum(text);
    return left;
}

// Looping keeps the order from left to right: 10-3-2 is 5, where recursion on the right side would
// make it 9.
float ModelScope::sum(std::string_view& text) {
    for (float total = product(text);;) {
        if (take(text, '+'))
            total += product(text);
        else if (take(text, '-'))
            total -= product(text);
        else
            return total;
    }
}

float ModelScope::product(std::string_view& text) {
    for (float total = factor(text);;) {
        if (take(text, '*'))
            total *= factor(text);
        else if (take(text, '/'))
            total /= factor(text);
        else
            return total;
    }
}

float ModelScope::factor(std::string_view& text) {
    // The minus takes just the next factor, which also allows 2*-3.
    if (take(text, '-')) return -factor(text);
    if (take(text, '(')) {
        const float inner = comparison(text);
        if (!take(text, ')')) throw ModelMistake("a bracket is not closed");
        return inner;
    }
    const std::string_view word = takeWord(text);
    if (word.empty()) throw ModelMistake("a number is missing");
    const auto found = lookUp(word);
    if (!found) throw ModelMistake("{0} is neither a parameter nor a colour", word);
    if (!std::holds_alternative<float>(*found)) throw ModelMistake("{0} is not a number", word);
    return std::get<float>(*found);
}

} // namespace engine
