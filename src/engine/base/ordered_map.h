#pragma once

#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

// A map that is walked in order of insertion. Its values stay where they are while others are
// added and removed, so it is also where live records are kept.
template <class Key, class Value> class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) {
        for (const auto& [key, value] : initial) set(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) set(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    // Null when the key is absent.
    Value* find(const Key& key) {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }
    const Value* find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(const Key& key) const { return index.contains(key); }

    // Throws when the key is absent.
    Value& at(const Key& key) { return index.at(key)->second; }
    const Value& at(const Key& key) const { return index.at(key)->second; }

    Value& operator[](const Key& key) {
        Value* existing = find(key);
        return existing ? *existing : append(key, Value{});
    }

    // A key that is there already keeps its place.
    Value& set(const Key& key, Value value) {
        Value* existing = find(key);
        return existing ? (*existing = std::move(value)) : append(key, std::move(value));
    }

    bool erase(const Key& key) {
        const auto found = index.find(key);
        if (found == index.end()) return false;
        const auto entry = found->second;
        index.erase(found);
        entries.erase(entry);
        return true;
    }

    void clear() {
        index.clear();
        entries.clear();
    }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    Value& append(const Key& key, Value value) {
        const auto entry = entries.emplace(entries.end(), key, std::move(value));
        index.emplace(key, entry);
        return entry->second;
    }

    std::list<Entry> entries;
    std::unordered_map<Key, typename std::list<Entry>::iterator> index;
};

} // namespace engine
