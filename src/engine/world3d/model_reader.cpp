/*
 * Turns a model's text into placed solids, reading the models it names in turn. enter() finds a
 * model and binds its arguments in a new scope, readLines goes through its lines, readLine repeats
 * each over its grid and mirrors, and readCopy places one copy: a solid goes to onSolid, a loose
 * piece to onLoosePiece if that is set, and another model back to readLines. While checking, the
 * same path is taken with one copy of each line and without going into the models it names.
 */
#include "engine/world3d/model_reader.h"

#include "engine/assets/data_folder.h"
#include "engine/base/lists.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr int DeepestNesting = 24;
// Limits each count by itself, and the sides of a round shape.
constexpr float MostRepeats = 1000;

float numberOr(ModelScope& scope, std::string_view text, float fallback) {
    return text.empty() ? fallback : scope.number(text);
}

Vec3 pointOf(ModelScope& scope, std::string_view text) {
    return text.empty() ? Vec3(0) : scope.numbers(text, 3, 3);
}

// Two numbers are the two that matter most for the shape.
Vec3 sizeOf(const ModelLine& line, ModelScope& scope) {
    // The result has three components however many numbers were written, so the commas in the text
    // tell them apart. A size of 2,3 makes a box 2 wide, 3 high and 2 deep, but a cylx 3 long and
    // 2 thick. With a "to", both numbers are the cross-section, and readCopy sets the height.
    const Vec3 given = scope.numbers(line.size, 1, 3);
    if (std::ranges::count(line.size, ',') == 2) return given;
    const float a = given.x, b = given.y;
    if (!line.to.empty() || line.shape == Shape::tile || line.shape == Shape::disc) return {a, 0, b};
    if (line.shape == Shape::panel) return {a, b, 0};
    if (line.shape == Shape::cylx) return {b, a, a};
    if (line.shape == Shape::cylz) return {a, a, b};
    return {a, b, a};
}

Solid solidOf(const ModelLine& line, ModelScope& scope) {
    // The limit is applied before the cast, as a float too large for an int has no defined result.
    // The line must name a shape.
    return {*line.shape, sizeOf(line, scope), static_cast<int>(std::min(numberOr(scope, line.sides, 0), MostRepeats)),
            line.top.empty() ? Vec2(1) : Vec2(scope.numbers(line.top, 1, 2)), numberOr(scope, line.lean, 0)};
}

struct Grid {
    Grid(const ModelLine& line, ModelScope& scope) {
        // The small addition makes a computed 2.9999 count as 3. Negative counts become 0, which
        // means no copies.
        const auto whole = [](float count) { return static_cast<int>(std::clamp(count + 1e-3f, 0.f, MostRepeats)); };
        const std::string_view along[] = {line.nx, line.ny, line.nz};
        for (int axis = 0; axis < 3; ++axis) {
            if (along[axis].empty()) continue;
            const Vec3 given = scope.numbers(along[axis], 2, 2);
            counts[axis] = whole(given.x);
            step[axis] = given.y;
        }
        total = counts.x * counts.y * counts.z * whole(numberOr(scope, line.n, 1));
    }

    // Copies beyond one to a cell count on along x, so that alternating colours go on alternating.
    glm::ivec3 cellOf(int copy) const {
        // z runs fastest, then y, then x: with 3 along x and 2 along z, copy 5 is cell (2, 0, 1).
        // Checking reads one copy even where a count is 0, so counts are raised to 1 to avoid
        // dividing by zero.
        const auto cells = glm::max(counts, 1);
        return {copy / (cells.y * cells.z), copy / cells.z % cells.y, copy % cells.z};
    }

    // Rows are centred; stacks go up.
    Vec3 offsetOf(glm::ivec3 cell) const {
        // The remainder puts copies beyond the grid back on its first cells. With counts 3, 1, 2
        // and steps of 2 along x and z, cell (2, 0, 1) lies at (2, 0, 1) and cell (0, 0, 0) at
        // (-2, 0, -1).
        return (Vec3(cell % glm::max(counts, 1)) - Vec3(counts.x - 1, 0, counts.z - 1) / 2.f) * step;
    }

    glm::ivec3 counts{1};
    Vec3 step{0};
    int total;
};

// The call with its arguments worked out, which means the same wherever it is read.
std::string spelledOut(const ModelLine& call, ModelScope& caller) {
    std::string text(call.name);
    // Colours replaced further up are written out as well, since the text will be read without the
    // caller's scope. A share of 0.5 becomes 80 in hexadecimal, and a number 0.5 becomes 0.5000.
    auto bindings = caller.recolored;
    for (const auto& [name, value] : call.arguments) bindings.emplace_back(name, caller.value(value));
    for (const auto& [name, value] : bindings) {
        const auto byte = [](float share) { return std::lround(share * 255); };
        if (const Color* color = std::get_if<Color>(&value))
            text += fmt::format(" {0}=#{1:02x}{2:02x}{3:02x}", name, byte(color->r), byte(color->g), byte(color->b));
        else
            text += fmt::format(" {0}={1:.4f}", name, std::get<float>(value));
    }
    return text;
}

} // namespace

ModelReader::Entered ModelReader::enter(const ModelLine& call, ModelScope& caller) const {
    const auto found = modelTexts().find(call.name);
    if (found == modelTexts().end()) throw ModelMistake("there is no shape or model {0}", call.name);
    const ModelLine heading(found->second.heading);
    using Argument = decltype(call.arguments)::value_type;

    ModelScope scope(overrides);
    scope.recolored = caller.recolored;
    for (const auto& [name, value] : call.arguments) {
        // An argument that is no parameter must name a palette colour, which it then replaces in
        // this model and in those it calls.
        if (findBy(heading.arguments, &Argument::first, name)) continue;
        if (!findColor(name, overrides)) throw ModelMistake("{0} has no parameter {1}", call.name, name);
        scope.recolored.emplace(scope.recolored.begin(), name, caller.color(value));
    }
    for (const auto& [name, fallback] : heading.arguments) {
        const Argument* given = findBy(call.arguments, &Argument::first, name);
        // A given value is worked out in the caller's scope, a default in the new one, which by
        // then holds the parameters before it. The default is needed even when a value is given,
        // because it decides between number and colour.
        const auto usual = scope.value(fallback), value = given ? caller.value(given->second) : usual;
        if (value.index() != usual.index())
            throw ModelMistake("{0} of {1} is a {2}", name, call.name, usual.index() ? "colour" : "number");
        scope.parameters.emplace_back(name, value);
    }
    return {found->second, std::move(scope)};
}

ModelReader::Entered ModelReader::enter(std::string_view model) const {
    try {
        // The outermost call has no caller, so its arguments are worked out in a scope with
        // nothing but the overrides.
        ModelScope outside(overrides);
        return enter(ModelLine(model), outside);
    } catch (const ModelMistake& mistake) {
        const auto known = modelTexts().find(model.substr(0, model.find(' ')));
        throw DataError(known == modelTexts().end() ? ModelFolder : known->second.file, 0, model, mistake.what());
    }
}

void ModelReader::read(std::string_view model, const Mat4& transform) {
    readLines(enter(model), transform, Surface::Plain);
}

// Reads every line of the model once, whatever its condition, and returns the models it names,
// each once. The names are views into the model's text.
std::vector<std::string_view> ModelReader::check(std::string_view model) {
    checking = true;
    read(model, Mat4(1));
    checking = false;
    return std::exchange(piecesMet, {});
}

void ModelReader::readLines(Entered model, const Mat4& transform, Surface surface) {
    // Thrown outside the try below, so that the line which made the call is the one reported.
    if (++depth > DeepestNesting) throw ModelMistake("a model contains itself");
    for (const std::string& text : *model.text.lines) {
        try {
            readLine(ModelLine(text), model.scope, transform, surface);
        } catch (const ModelMistake& mistake) {
            throw DataError(model.text.file, 0, ModelLine(model.text.heading).name,
                            fmt::format("{0}, in \"{1}\"", mistake.what(), text));
        }
    }
    --depth;
}

void ModelReader::readLine(const ModelLine& line, ModelScope& scope, const Mat4& transform, Surface surface) {
    // Counts and steps are worked out once, before the copy and cell of this line are set; the
    // other values are worked out anew for each copy.
    const Grid grid(line, scope);
    for (int copy = 0; copy < (checking ? 1 : grid.total); ++copy) {
        scope.copy = copy;
        scope.cell = grid.cellOf(copy);
        // The condition comes first so that a mistake in it is found while checking too.
        if (numberOr(scope, line.condition, 1) == 0 && !checking) continue;
        // The grid is laid out first, then turned as a whole about the model's origin, then
        // mirrored. With a turn of 90, an offset of (0, 0, 2) ends at (2, 0, 0), and mx adds its
        // twin at (-2, 0, 0).
        const Mat4 turned = placement(Vec3(0), numberOr(scope, line.turn, 0));
        const Mat4 placed = glm::translate(turned, grid.offsetOf(scope.cell));
        for (int x = 1; x >= (line.mx ? -1 : 1); x -= 2)
            for (int z = 1; z >= (line.mz ? -1 : 1); z -= 2)
                readCopy(line, scope, glm::scale(transform, Vec3(x, 1, z)) * placed, line.surface.value_or(surface));
    }
}

void ModelReader::readCopy(const ModelLine& line, ModelScope& scope, const Mat4& transform, Surface surface) {
    const Vec3 at = pointOf(scope, line.at), span = line.to.empty() ? Vec3(0) : pointOf(scope, line.to) - at;
    const Vec3 angles{numberOr(scope, line.rx, 0), numberOr(scope, line.ry, 0), numberOr(scope, line.rz, 0)};
    // Shapes stand along Up, so this tips them towards "to". Equal points give no direction to
    // normalize.
    const Quat aim = span == Vec3(0) ? NoRotation : Quat(Up, glm::normalize(span));
    // The line's own angles act before the aim, so ry spins a shape about its length.
    Mat4 placed = glm::translate(transform, at) * glm::mat4_cast(aim * eulerRotation(angles));
    if (!line.scale.empty()) placed = glm::scale(placed, scope.numbers(line.scale, 1, 3));

    if (line.shape) {
        Solid solid = solidOf(line, scope);
        // From (0, 0, 0) to (3, 4, 0) the height is 5, so the top lands on "to" unless a scale
        // changes it.
        if (!line.to.empty()) solid.size.y = glm::length(span);
        Paint paint(scope.color(line.color), surface);
        if (!line.capColor.empty()) paint.capColor = scope.color(line.capColor);
        if (onSolid) onSolid(solid, paint, placed);
    } else if (checking) {
        // Entering is enough to test the name and the arguments.
        enter(line, scope);
        addOnce(piecesMet, line.name);
    } else if (line.loose && onLoosePiece) {
        // The handler gets no scope, so the call must carry its values with it.
        onLoosePiece({spelledOut(line, scope), placed});
    } else {
        readLines(enter(line, scope), placed, surface);
    }
}

} // namespace engine
