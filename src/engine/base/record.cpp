/*
 * Moves C++ values to and from JSON through one recursive walk. An Archive at work stands at one
 * value and has one of three ends set: a tree to read, a tree to write or a text to append to. The
 * static functions make the root and call the slot's transfer, which comes back through value();
 * lists and records make a child for each part and descend into it. Children point to their parent
 * on the stack, so a failure at any depth can spell out its path.
 */
#include "engine/base/record.h"

#include "engine/base/lists.h"
#include "engine/base/text.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A missing source and numbers with a fraction are refused, so 2.0 is no whole number. Unsigned
// values are compared as unsigned, or one above the signed range would wrap to a negative and seem
// to fit.
template <class Integer> bool holds(const Json* json) {
    if (!json || !json->is_number_integer()) return false;
    return json->is_number_unsigned() ? std::in_range<Integer>(json->get<std::uint64_t>())
                                      : std::in_range<Integer>(json->get<std::int64_t>());
}

// Bytes that are not valid UTF-8 become replacement characters, where dump would otherwise throw.
constexpr auto Dumped = [](const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); };

// Most texts in a save are names and dates, which need no escapes; the library writes the others.
void appendText(std::string& text, const std::string& value) {
    // Bytes from 0x7f up also go to the library, which checks their UTF-8.
    const bool isPlain = std::ranges::all_of(
        value, [](char c) { return c >= ' ' && c != '"' && c != '\\' && static_cast<unsigned char>(c) < 0x7f; });
    if (!isPlain) {
        text += Dumped(Json(value));
        return;
    }
    text += '"';
    text += value;
    text += '"';
}

void appendValue(std::string& text, bool value) {
    text += value ? "true" : "false";
}

template <std::integral Integer> void appendValue(std::string& text, const Integer& value) {
    fmt::format_to(std::back_inserter(text), "{0}", value);
}

void appendValue(std::string& text, const std::string& value) {
    appendText(text, value);
}

// The library's own form of a number, such as 2.0 for a whole one.
template <class Value> void appendValue(std::string& text, const Value& value) {
    text += Dumped(Json(value));
}

// The library's messages begin with an error code that means nothing to a designer.
std::string withoutCode(std::string_view message) {
    // Without a bracket find gives npos, and adding 1 wraps to 0, so the whole message is kept.
    return std::string(trim(message.substr(message.find(']') + 1)));
}

} // namespace

RecordError::RecordError(std::string where, std::string what)
    : std::runtime_error(where.empty() ? what : where + ": " + what), path(std::move(where)), reason(std::move(what)) {}

void Archive::read(std::string_view text, Slot into, Strictness strictness) {
    Json json;
    try {
        json = Json::parse(text, nullptr, true, true);
    } catch (const Json::exception& failure) {
        throw RecordError("", withoutCode(failure.what()));
    }
    read(json, into, strictness);
}

void Archive::read(const Json& json, Slot into, Strictness strictness) {
    Archive archive;
    archive.source = &json;
    archive.strictness = strictness;
    into.transfer(archive, into.target);
}

Json Archive::write(Slot from) {
    Json json;
    Archive archive;
    archive.sink = &json;
    from.transfer(archive, from.target);
    return json;
}

std::string Archive::writeText(Slot from) {
    std::string text;
    Archive archive;
    archive.text = &text;
    from.transfer(archive, from.target);
    // A root that writes nothing, such as an empty optional, matches the null that write()
    // returns.
    return text.empty() ? "null" : text;
}

bool Archive::isText() const {
    return source && source->is_string();
}

bool Archive::isNumber() const {
    return source && source->is_number();
}

bool Archive::isList() const {
    return source && source->is_array();
}

void Archive::fail(const std::string& reason) const {
    std::string path;
    // Climbs from the failing value to the root, which has no parent and adds no step, putting
    // each name in front: "type", then "0.type", then "inputs.0.type".
    for (const Archive* step = this; step->parent; step = step->parent) {
        const auto name =
            step->nameInParent.empty() ? std::to_string(step->indexInParent) : std::string(step->nameInParent);
        path = path.empty() ? name : name + "." + path;
    }
    throw RecordError(path, reason);
}

// `fits` matters only while reading, so callers may pass false when writing.
template <class T> void Archive::plain(T& target, bool fits, const char* expected) {
    if (text)
        appendValue(*text, target);
    else if (sink)
        *sink = target;
    else if (fits)
        target = source->get<T>();
    else
        fail(fmt::format("expected {0}", expected));
}

void Archive::value(bool& target) {
    plain(target, source && source->is_boolean(), "true or false");
}

void Archive::value(int& target) {
    plain(target, holds<int>(source), "a whole number");
}

void Archive::value(std::int64_t& target) {
    plain(target, holds<std::int64_t>(source), "a whole number");
}

void Archive::value(float& target) {
    // Going through the shortest text that names the float keeps 0.1 from being stored as 0.10000000149.
    double wide = isWriting() ? parseNumber<double>(fmt::to_string(target)).value_or(0) : 0;
    // Writes or reads, whichever the archive is for; what follows is for reading only.
    value(wide);
    if (!source) return;
    // A double such as 1e39 is past the float range, and the cast below would be undefined.
    if (std::abs(wide) > std::numeric_limits<float>::max()) fail("the number is too large");
    target = static_cast<float>(wide);
}

void Archive::value(double& target) {
    plain(target, isNumber(), "a number");
}

void Archive::value(std::string& target) {
    plain(target, isText(), "a text");
}

void Archive::value(Json& target) {
    plain(target, true, "");
}

// The indexes of the main save record are long lists of names, written as text with nearly every action.
void Archive::value(std::vector<std::string>& target) {
    // A tree, or reading, takes the general way through items.
    if (!text) return sequence(target);
    *text += '[';
    for (const std::string& element : target) {
        if (&element != target.data()) *text += ',';
        appendText(*text, element);
    }
    *text += ']';
}

void Archive::value(DateTime& target) {
    std::string written = isWriting() ? target.toString() : "";
    value(written);
    if (!source) return;
    const auto parsed = DateTime::parse(written);
    if (!parsed) fail(fmt::format("\"{0}\" is not a date such as \"2027-01-04T09:00:00\"", written));
    target = *parsed;
}

int Archive::member(int current, const EnumTable& table) {
    // A value without a name in the table is written as its number, and only a lenient read takes
    // it back.
    const bool byNumber = isWriting() ? !table.contains(current) : strictness == Strictness::Lenient && isNumber();
    if (byNumber) {
        value(current);
        return current;
    }
    std::string name = isWriting() ? table.nameOf(current) : "";
    value(name);
    return isWriting() ? current : memberNamed(name, table);
}

int Archive::memberNamed(const std::string& name, const EnumTable& table) const {
    const auto found = table.valueOf(name);
    if (!found) fail(fmt::format("\"{0}\" is no {1}", name, table.typeName));
    return *found;
}

// Gives the number of elements the caller goes through: its own when writing, the JSON's when
// reading.
std::size_t Archive::beginList(std::size_t size) {
    if (text) *text += '[';
    if (sink) *sink = Json::array();
    if (isWriting()) return size;
    // Another version may have written an empty list as null.
    if (source->is_null() && strictness == Strictness::Lenient) return 0;
    if (!isList()) fail("expected a list");
    return source->size();
}

// The names are filled only while reading, so callers' loops over them do nothing while writing.
std::vector<std::string> Archive::beginMap() {
    std::vector<std::string> names;
    if (text)
        *text += '{';
    else if (sink)
        *sink = Json::object();
    else if (!source->is_object())
        fail("expected an object");
    else
        for (const auto& field : source->items()) names.push_back(field.key());
    return names;
}

void Archive::end(char closing) {
    if (text) *text += closing;
}

// A value that writes nothing, such as an empty optional, is null, as it is in a tree.
void Archive::descend(Archive child, Slot slot) const {
    child.parent = this;
    child.strictness = strictness;
    const std::size_t before = text ? text->size() : 0;
    // While reading, a null leaves the target as it was, so a field keeps its default.
    if (child.isWriting() || !child.source->is_null()) slot.transfer(child, slot.target);
    if (text && text->size() == before) *text += "null";
}

void Archive::item(std::size_t index, Slot slot) {
    Archive child;
    child.indexInParent = index;
    if (text) {
        if (index > 0) *text += ',';
        child.text = text;
    } else if (sink) {
        // The child is done before the next element is added, which may move this one in memory.
        child.sink = &sink->emplace_back();
    } else {
        child.source = &(*source)[index];
    }
    descend(child, slot);
}

void Archive::entry(std::string_view name, Slot slot) {
    Archive child;
    child.nameInParent = name;
    if (text) {
        // Only the first entry follows the opening brace directly; no finished value ends in one.
        if (text->back() != '{') *text += ',';
        appendText(*text, std::string(name));
        *text += ':';
        child.text = text;
    } else if (sink) {
        child.sink = &(*sink)[std::string(name)];
    } else {
        const auto found = source->find(name);
        if (found == source->end()) return;
        child.source = &*found;
    }
    descend(child, slot);
}

void Archive::object(std::string_view names, std::span<const Slot> slots) {
    // The names come as the macro's argument text, so "type, amount" is split and trimmed into
    // "type" and "amount".
    auto known = split(names, ',');
    for (auto& name : known) name = trim(name);
    for (const std::string& name : beginMap()) {
        if (strictness == Strictness::Lenient || contains(known, name)) continue;
        // Made only so that the path in the error ends with the unknown name.
        Archive stranger;
        stranger.parent = this;
        stranger.nameInParent = name;
        stranger.fail("unknown field");
    }
    // Names and slots pair up by position, so both must be in the same order.
    for (std::size_t i = 0; i < slots.size(); ++i) entry(known[i], slots[i]);
    end('}');
}

} // namespace engine
