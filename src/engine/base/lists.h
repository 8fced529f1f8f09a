#pragma once

#include <algorithm>
#include <iterator>

namespace engine {

template <class List, class Value> bool contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// False when the value was there already.
template <class List, class Value> bool addOnce(List& list, const Value& value) {
    if (contains(list, value)) return false;
    list.push_back(value);
    return true;
}

// The first element whose member equals the value, or null: findBy(rows, &Row::ID, "v_n").
template <class List, class Member, class Value> auto* findBy(List& list, Member member, const Value& value) {
    for (auto& element : list)
        if (element.*member == value) return &element;
    return static_cast<decltype(&*std::begin(list))>(nullptr);
}

} // namespace engine
