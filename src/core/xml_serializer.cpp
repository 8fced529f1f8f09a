/*
 * Reads and writes save entries, each a header line followed by JSON text. The templates of the
 * class funnel into read and Store, and underKey sets the layout for both directions. A missing or
 * unreadable entry ends as false from read, whereas Load lets its RecordError through.
 */
#include "core/xml_serializer.h"

#include "engine/base/log.h"
#include "engine/save/save_file.h"

#include <nlohmann/json.hpp>

namespace haulton {
namespace {

// An entry holds one value, on the line below this key.
constexpr std::string_view DefaultKey = "MAIN";

std::string underKey(const std::string& json) {
    // The value {"a":1} is stored as MAIN, a line break, then {"a":1}.
    return fmt::format("{0}\n{1}", DefaultKey, json);
}

} // namespace

bool XMLSerializer::Exists(const std::string& fileName) {
    return engine::save().has(fileName);
}

void XMLSerializer::DeleteFile(const std::string& path) {
    engine::save().erase(path);
}

std::optional<std::string> XMLSerializer::Load(const std::string& fileName) {
    const std::string* text = engine::save().read(fileName);
    if (!text) return std::nullopt;
    const std::string head = underKey("");
    if (!text->starts_with(head)) throw engine::RecordError("", "its value is missing");
    return text->substr(head.size());
}

void XMLSerializer::Store(const std::string& fileName, const std::string& json) {
    engine::save().write(fileName, underKey(json));
}

void XMLSerializer::StoreLater(const std::string& fileName, std::function<std::string()> makeJson) {
    // makeJson runs after this call has returned, so whatever it refers to must live until then.
    engine::save().writeLater(fileName, [make = std::move(makeJson)] { return underKey(make()); });
}

bool XMLSerializer::read(const std::string& fileName, std::initializer_list<engine::Archive::Slot> into) {
    engine::log::info("XS - Deserialize {0}", fileName);
    try {
        const auto text = Load(fileName);
        if (!text) {
            engine::log::warning("Deserialize - Do not have the file: {0}", fileName);
            return false;
        }
        engine::Json json;
        engine::Archive::read(std::string_view(*text), engine::Archive::Slot::of(json), engine::Strictness::Lenient);
        // Slots are filled in order and an error ends the loop, which is how the trial record of
        // DeserializeInto shields the caller's.
        for (const engine::Archive::Slot& slot : into) engine::Archive::read(json, slot, engine::Strictness::Lenient);
        return true;
    } catch (const engine::RecordError& error) {
        engine::log::error("Deserialize - The entry {0} cannot be read: {1}", fileName, error.what());
        return false;
    }
}

} // namespace haulton
