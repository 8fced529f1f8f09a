#pragma once

#include "engine/base/random.h"
#include "engine/base/record.h"

#include <map>

// Spoils bytes and JSON at random. Each change returns a description of itself.
class Mutator {
public:
    explicit Mutator(engine::Random& source) : random(source) {}

    // Flips, zeroes, cuts or repeats some of the bytes.
    std::string damage(std::string& bytes);

    // Remembers the texts that each field holds, so that a field may get one that is right elsewhere.
    void learn(const engine::Json& value, const std::string& field = "");
    // Makes one value absurd, and leaves the JSON well formed.
    std::string distort(engine::Json& document);

private:
    engine::Json absurd(engine::Json value, const std::string& field);

    engine::Random& random;
    std::map<std::string, std::vector<std::string>> texts;
};
