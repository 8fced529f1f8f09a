#pragma once

#include "engine/base/record.h"

#include <functional>
#include <optional>
#include <string>

namespace haulton {

// The one door between records and the save's entries. Despite its name, it writes JSON.
class XMLSerializer {
public:
    template <class T> static void Serialize(const std::string& fileName, const T& instance) {
        Store(fileName, engine::toJson(instance));
    }

    // Empty only when there is no such entry. One that does not fit the record throws
    // engine::SaveError, because going on as if it were absent would overwrite it.
    template <class T> static std::optional<T> Deserialize(const std::string& fileName) {
        T record{};
        return DeserializeInto(fileName, record) ? std::optional(std::move(record)) : std::nullopt;
    }
    // Fields that the entry lacks stay as they are.
    template <class T> static bool DeserializeInto(const std::string& fileName, T& record) {
        return read(fileName, engine::Archive::Slot::of(record));
    }

    static bool Exists(const std::string& fileName);
    static void DeleteFile(const std::string& path);

    // An entry's JSON text as it stands.
    static std::optional<std::string> Load(const std::string& fileName);
    static void Store(const std::string& fileName, const std::string& json);
    // The text is made once, when the frame is committed.
    static void StoreLater(const std::string& fileName, std::function<std::string()> makeJson);

private:
    static bool read(const std::string& fileName, engine::Archive::Slot into);
};

} // namespace haulton
