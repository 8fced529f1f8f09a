#pragma once

#include "engine/base/date_time.h"
#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// Names the fields of a record that go to and come from JSON, each under its own name:
//     struct ProductAmount {
//         ProductType type = ProductType::None;
//         int amount = 0;
//         ENGINE_FIELDS(type, amount)
//     };
// A field that the JSON leaves out keeps its default. A type with a form of its own writes
// `void transfer(engine::Archive&)` by hand instead. Once records are stored, a field's name is
// part of the save format.
#define ENGINE_FIELDS(...)                                     \
    template <class Archive> void transfer(Archive& archive) { \
        archive.fields(#__VA_ARGS__, __VA_ARGS__);             \
    }

namespace engine {

using Json = nlohmann::ordered_json;

// JSON that does not fit its record.
struct RecordError : std::runtime_error {
    RecordError(std::string where, std::string what);
    std::string path; // such as "3.inputs.0.type"; empty for the text as a whole
    std::string reason;
};

// Authored data is read strictly: an unknown field is a mistake. A save is read leniently: it may
// have been written by another version.
enum class Strictness { Strict, Lenient };

// One JSON value that a C++ value is being read from or written to.
class Archive {
public:
    // A value of any supported type, with the type forgotten.
    struct Slot {
        template <class T> static Slot of(T& target) {
            return {&target, [](Archive& archive, void* erased) { archive.value(*static_cast<T*>(erased)); }};
        }
        void* target;
        void (*transfer)(Archive&, void*);
    };

    static void read(std::string_view text, Slot into, Strictness strictness);
    static void read(const Json& json, Slot into, Strictness strictness);
    static Json write(Slot from);
    // The same as the text of write(), made without the tree, which costs several times as much.
    static std::string writeText(Slot from);

    bool isReading() const { return source != nullptr; }
    // While reading: what kind of value this is, for types with more than one form.
    bool isText() const;
    bool isNumber() const;
    bool isList() const;
    [[noreturn]] void fail(const std::string& reason) const;

    void value(bool& target);
    void value(int& target);
    void value(std::int64_t& target);
    void value(float& target);
    void value(double& target);
    void value(std::string& target);
    void value(DateTime& target);
    void value(Json& target);
    void value(std::vector<std::string>& target);

    template <NamedEnum E> void value(E& target) {
        target = static_cast<E>(member(static_cast<int>(target), enumTable(target)));
    }
    template <class Record>
    requires requires(Record record, Archive archive) { record.transfer(archive); }
    void value(Record& target) { target.transfer(*this); }
    template <class T> void value(std::optional<T>& target) {
        if (isReading()) target.emplace();
        if (target) value(*target);
    }
    template <class T> void value(std::vector<T>& target) { sequence(target); }
    template <class T> void value(std::list<T>& target) { sequence(target); }
    template <class T, std::size_t N> void value(std::array<T, N>& target) { fixedSequence(target.data(), N); }
    template <glm::length_t N, class T> void value(glm::vec<N, T>& target) { fixedSequence(&target[0], N); }

    // Keys are texts or enum names.
    template <class Key, class T> void value(OrderedMap<Key, T>& target) {
        if (isReading()) target.clear();
        for (const std::string& name : beginMap()) target[keyNamed<Key>(name)];
        for (auto& [key, element] : target) entry(fmt::format("{0}", key), Slot::of(element));
        end('}');
    }

    template <class... Fields> void fields(std::string_view names, Fields&... targets) {
        const Slot slots[] = {Slot::of(targets)...};
        object(names, slots);
    }

private:
    Archive() = default;

    template <class List> void sequence(List& target) {
        const std::size_t size = beginList(target.size());
        if (isReading()) target = List(size);
        std::size_t index = 0;
        for (auto& element : target) item(index++, Slot::of(element));
        end(']');
    }
    template <class T> void fixedSequence(T* first, std::size_t size) {
        if (beginList(size) != size) fail(fmt::format("expected a list of {0}", size));
        for (std::size_t index = 0; index < size; ++index) item(index, Slot::of(first[index]));
        end(']');
    }
    template <class Key> Key keyNamed(const std::string& name) const {
        if constexpr (NamedEnum<Key>)
            return static_cast<Key>(memberNamed(name, enumTable(Key{})));
        else
            return name;
    }

    template <class T> void plain(T& target, bool fits, const char* expected);
    int member(int current, const EnumTable& table);
    int memberNamed(const std::string& name, const EnumTable& table) const;
    bool isWriting() const { return sink || text; }
    std::size_t beginList(std::size_t size);
    std::vector<std::string> beginMap();
    // Of a list or a map that is being written as text.
    void end(char closing);
    void item(std::size_t index, Slot slot);
    void entry(std::string_view name, Slot slot);
    void object(std::string_view names, std::span<const Slot> slots);
    void descend(Archive child, Slot slot) const;

    const Json* source = nullptr;
    Json* sink = nullptr;
    std::string* text = nullptr;
    Strictness strictness = Strictness::Strict;
    const Archive* parent = nullptr;
    std::string_view nameInParent;
    std::size_t indexInParent = 0;
};

template <class T> std::string toJson(const T& record) {
    return Archive::writeText(Archive::Slot::of(const_cast<T&>(record)));
}

// Comments are allowed in the text. Throws RecordError.
template <class T> T fromJson(std::string_view text, Strictness strictness = Strictness::Strict) {
    T record{};
    Archive::read(text, Archive::Slot::of(record), strictness);
    return record;
}

} // namespace engine
