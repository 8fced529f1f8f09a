#include "engine/base/record.h"

#include "engine/base/lists.h"
#include "engine/base/text.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

template <class Integer> bool holds(const Json* json) {
    if (!json || !json->is_number_integer()) return false;
    return json->is_number_unsigned() ? std::in_range<Integer>(json->get<std::uint64_t>())
                                      : std::in_range<Integer>(json->get<std::int64_t>());
}

// The library's messages begin with an error code that means nothing to a designer.
std::string withoutCode(std::string_view message) {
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
    return write(from).dump(-1, ' ', false, Json::error_handler_t::replace);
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
    for (const Archive* step = this; step->parent; step = step->parent) {
        const auto name =
            step->nameInParent.empty() ? std::to_string(step->indexInParent) : std::string(step->nameInParent);
        path = path.empty() ? name : name + "." + path;
    }
    throw RecordError(path, reason);
}

template <class T> void Archive::plain(T& target, bool fits, const char* expected) {
    if (sink)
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
    double wide = sink ? parseNumber<double>(fmt::to_string(target)).value_or(0) : 0;
    value(wide);
    if (!source) return;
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

void Archive::value(DateTime& target) {
    std::string text = sink ? target.toString() : "";
    value(text);
    if (!source) return;
    const auto parsed = DateTime::parse(text);
    if (!parsed) fail(fmt::format("\"{0}\" is not a date such as \"2027-01-04T09:00:00\"", text));
    target = *parsed;
}

int Archive::member(int current, const EnumTable& table) {
    const bool byNumber = sink ? !table.contains(current) : strictness == Strictness::Lenient && isNumber();
    if (byNumber) {
        value(current);
        return current;
    }
    std::string name = sink ? table.nameOf(current) : "";
    value(name);
    return sink ? current : memberNamed(name, table);
}

int Archive::memberNamed(const std::string& name, const EnumTable& table) const {
    const auto found = table.valueOf(name);
    if (!found) fail(fmt::format("\"{0}\" is no {1}", name, table.typeName));
    return *found;
}

std::size_t Archive::beginList(std::size_t size) {
    if (sink) {
        *sink = Json::array();
        return size;
    }
    // Another version may have written an empty list as null.
    if (source->is_null() && strictness == Strictness::Lenient) return 0;
    if (!isList()) fail("expected a list");
    return source->size();
}

std::vector<std::string> Archive::beginMap() {
    std::vector<std::string> names;
    if (sink)
        *sink = Json::object();
    else if (!source->is_object())
        fail("expected an object");
    else
        for (const auto& field : source->items()) names.push_back(field.key());
    return names;
}

void Archive::descend(Archive child, Slot slot) const {
    child.parent = this;
    child.strictness = strictness;
    if (child.sink || !child.source->is_null()) slot.transfer(child, slot.target);
}

void Archive::item(std::size_t index, Slot slot) {
    Archive child;
    child.indexInParent = index;
    if (sink)
        child.sink = &sink->emplace_back();
    else
        child.source = &(*source)[index];
    descend(child, slot);
}

void Archive::entry(std::string_view name, Slot slot) {
    Archive child;
    child.nameInParent = name;
    if (sink) {
        child.sink = &(*sink)[std::string(name)];
    } else {
        const auto found = source->find(name);
        if (found == source->end()) return;
        child.source = &*found;
    }
    descend(child, slot);
}

void Archive::object(std::string_view names, std::span<const Slot> slots) {
    auto known = split(names, ',');
    for (auto& name : known) name = trim(name);
    for (const std::string& name : beginMap()) {
        if (strictness == Strictness::Lenient || contains(known, name)) continue;
        Archive stranger;
        stranger.parent = this;
        stranger.nameInParent = name;
        stranger.fail("unknown field");
    }
    for (std::size_t i = 0; i < slots.size(); ++i) entry(known[i], slots[i]);
}

} // namespace engine
