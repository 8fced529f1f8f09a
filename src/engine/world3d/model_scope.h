#pragma once

#include "engine/base/random.h"
#include "engine/world3d/palette.h"

#include <stdexcept>
#include <variant>

namespace engine {

// A mistake in one line of a model; whoever reads the model adds the place.
struct ModelMistake : std::runtime_error {
    template <class... Args>
    explicit ModelMistake(fmt::format_string<Args...> reason, Args&&... args)
        : std::runtime_error(fmt::format(reason, std::forward<Args>(args)...)) {}
};

// The names that the lines of one model can use, and the sums and colours written with them.
class ModelScope {
public:
    using Value = std::variant<float, Color>;
    using Binding = std::pair<std::string_view, Value>;

    explicit ModelScope(const Palette& replaced) : overrides(&replaced) {}

    // The model's parameters.
    std::vector<Binding> parameters;
    // Palette colours that an argument has replaced, here and in all pieces.
    std::vector<Binding> recolored;
    // Which copy of a repeated line is being read: in all, and along each axis.
    int copy = 0;
    glm::ivec3 cell{0};

    // These throw ModelMistake.
    Value value(std::string_view text);
    float number(std::string_view text);
    Color color(std::string_view text);
    // Between `least` and `most` numbers, with commas; the last one given fills the rest.
    Vec3 numbers(std::string_view text, int least, int most);

private:
    std::optional<Value> lookUp(std::string_view name);
    // Each of these takes what it reads off the front of the text.
    float comparison(std::string_view& text);
    float sum(std::string_view& text);
    float product(std::string_view& text);
    float factor(std::string_view& text);

    const Palette* overrides;
    Random random;
};

} // namespace engine
