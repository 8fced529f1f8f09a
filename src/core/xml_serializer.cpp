#include "core/xml_serializer.h"

#include "engine/base/log.h"
#include "engine/save/save_file.h"

namespace haulton {
namespace {

// An entry holds one value, on the line below this key.
constexpr std::string_view DefaultKey = "MAIN";

std::string underKey(const std::string& json) {
    return fmt::format("{0}\n{1}", DefaultKey, json);
}

[[noreturn]] void refuse(const std::string& fileName, std::string_view reason) {
    throw engine::SaveError(fmt::format("The entry \"{0}\" of the save {1} cannot be read: {2}. It was not changed.",
                                        fileName, engine::save().path(), reason));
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
    if (!text->starts_with(head)) refuse(fileName, "its value is missing");
    return text->substr(head.size());
}

void XMLSerializer::Store(const std::string& fileName, const std::string& json) {
    engine::save().write(fileName, underKey(json));
}

void XMLSerializer::StoreLater(const std::string& fileName, std::function<std::string()> makeJson) {
    engine::save().writeLater(fileName, [make = std::move(makeJson)] { return underKey(make()); });
}

bool XMLSerializer::read(const std::string& fileName, engine::Archive::Slot into) {
    engine::log::info("XS - Deserialize {0}", fileName);
    const auto json = Load(fileName);
    if (!json) {
        engine::log::warning("Deserialize - Do not have the file: {0}", fileName);
        return false;
    }
    try {
        engine::Archive::read(std::string_view(*json), into, engine::Strictness::Lenient);
    } catch (const engine::RecordError& error) {
        refuse(fileName, error.what());
    }
    return true;
}

} // namespace haulton
