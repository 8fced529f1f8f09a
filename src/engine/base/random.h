#pragma once

#include <cstdint>
#include <iterator>
#include <string>

namespace engine {

// A small mixing generator with its own range mapping: a stored seed gives the same draws on every
// build, and neighbouring seeds give unrelated ones. An empty range gives its lower bound.
class Random {
public:
    explicit Random(std::int64_t start = 0) { seed(start); }
    void seed(std::int64_t value);

    std::uint64_t next();
    // From 0 up to, but never, 1.
    float value();
    // From `from` up to, but never, `below`.
    int range(int from, int below);
    float range(float from, float below);

    // One element of a list that is not empty.
    template <class List> decltype(auto) pick(List&& list) {
        return *std::next(std::begin(list), range(0, static_cast<int>(std::size(list))));
    }

    // A GUID in its 36-character form.
    std::string guid();

private:
    std::uint64_t state = 0;
};

} // namespace engine
