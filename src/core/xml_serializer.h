#pragma once

#include "engine/base/record.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

namespace haulton {

// The one door between records and the save's entries. Despite its name, it writes JSON.
class XMLSerializer {
public:
    template <class T> static void Serialize(const std::string& fileName, const T& instance) {
        Store(fileName, engine::toJson(instance));
    }

    // Empty when there is no such entry, or when it cannot be read, which is logged as an error. The
    // save is checked whole when it opens, so a game meets an unreadable entry only by a fault of its own.
    template <class T> static std::optional<T> Deserialize(const std::string& fileName) {
        T record{};
        if (!read(fileName, {engine::Archive::Slot::of(record)})) return std::nullopt;
        return record;
    }
    // Fields that the entry lacks stay as they are. One that cannot be read leaves the record as it was:
    // it is tried on a record of its own first.
    template <class T> static bool DeserializeInto(const std::string& fileName, T& record) {
        T trial{};
        return read(fileName, {engine::Archive::Slot::of(trial), engine::Archive::Slot::of(record)});
    }

    static bool Exists(const std::string& fileName);
    static void DeleteFile(const std::string& path);

    // An entry's JSON text as it stands; empty when there is none. Throws engine::RecordError when the
    // entry holds no value.
    static std::optional<std::string> Load(const std::string& fileName);
    static void Store(const std::string& fileName, const std::string& json);
    // The text is made once, when the frame is committed.
    static void StoreLater(const std::string& fileName, std::function<std::string()> makeJson);

private:
    // Into each in turn; at the first that the entry does not fit, false, and the rest are left alone.
    static bool read(const std::string& fileName, std::initializer_list<engine::Archive::Slot> into);
};

} // namespace haulton
