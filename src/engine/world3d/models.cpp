/*
 * Collects the models of the data folder by name and answers questions about them by running a
 * ModelReader over their lines with a callback that gathers what is asked for. Answers are kept
 * under the full text with its arguments, so "shed w=5" and "shed w=6" are separate entries. The
 * overall bounds are built from the bounds of the shapes, so one reading serves both.
 */
#include "engine/world3d/models.h"

#include "engine/assets/data_folder.h"
#include "engine/base/lists.h"
#include "engine/base/run_local.h"
#include "engine/world3d/model_reader.h"

namespace engine {
namespace {

// Each heading with its lines.
using ModelFile = OrderedMap<std::string, std::vector<std::string>>;

// Without a blank, find gives npos and the whole heading is the name.
std::string_view nameIn(std::string_view heading) {
    return heading.substr(0, heading.find(' '));
}

struct Library {
    Library() {
        for (const std::string& file : data().list(ModelFolder)) {
            for (const auto& [heading, lines] : document<ModelFile>(file)) {
                const std::string_view name = nameIn(heading);
                // The name, the heading and the lines all point into the loaded document, which
                // therefore has to outlive the library. When the name is taken, try_emplace leaves
                // the first entry alone, and the message can name its file.
                const auto [known, isNew] = texts.try_emplace(name, ModelText{file, heading, &lines});
                if (!isNew) throw DataError(file, 0, name, fmt::format("is also a model of {0}", known->second.file));
                if (enumFromName<Shape>(name)) throw DataError(file, 0, name, "is the name of a shape");
            }
        }
    }

    std::map<std::string_view, ModelText> texts;
    std::map<std::string, Bounds, std::less<>> bounds;
    // References to these lists are handed out and kept for a while, as by Selectable. A std::map
    // never moves its elements when others are added; a container that does would leave them
    // dangling.
    std::map<std::string, std::vector<Bounds>, std::less<>> shapeBounds;
    std::map<std::string, std::vector<LoosePiece>, std::less<>> loosePieces;
};

RunLocal<Library> library;
const Palette NoOverrides;

// Models that are found sound leave `unchecked`; `trail` leads from the outermost to this one.
void checkWithPieces(std::string_view name, std::map<std::string_view, ModelText>& unchecked,
                     std::vector<std::string_view>& trail) {
    // A model is erased only after its pieces are done, so while they are being checked it can
    // still be found here and then in the trail. With a containing b and b containing a, the trail
    // is a, b when a comes up again, and that throws.
    const auto model = unchecked.find(name);
    if (model == unchecked.end()) return;
    if (!addOnce(trail, name)) throw DataError(model->second.file, 0, name, "contains itself");
    for (std::string_view piece : ModelReader(NoOverrides).check(name)) checkWithPieces(piece, unchecked, trail);
    trail.pop_back();
    unchecked.erase(model);
}

} // namespace

const std::map<std::string_view, ModelText>& modelTexts() {
    return library->texts;
}

void checkModels() {
    // A copy, because the check empties it.
    auto unchecked = modelTexts();
    std::vector<std::string_view> trail;
    while (!unchecked.empty()) checkWithPieces(unchecked.begin()->first, unchecked, trail);
}

bool hasModel(std::string_view model) {
    const std::string_view name = nameIn(model);
    if (!modelTexts().contains(name)) return false;
    try {
        // A bare name has no arguments to try, so being known is enough.
        if (name != model) ModelReader(NoOverrides).check(model);
        return true;
    } catch (const DataError&) {
        return false;
    }
}

std::vector<std::string> modelsOfFile(std::string_view file) {
    std::vector<std::string> names;
    for (const auto& [heading, lines] : document<ModelFile>(file)) names.emplace_back(nameIn(heading));
    return names;
}

Bounds modelBounds(std::string_view model) {
    if (const auto known = library->bounds.find(model); known != library->bounds.end()) return known->second;
    Bounds bounds;
    for (const Bounds& shape : modelShapeBounds(model)) bounds.include(shape);
    return library->bounds[std::string(model)] = bounds;
}

const std::vector<Bounds>& modelShapeBounds(std::string_view model) {
    if (const auto known = library->shapeBounds.find(model); known != library->shapeBounds.end()) return known->second;
    std::vector<Bounds> shapes;
    ModelReader reader(NoOverrides);
    reader.onSolid = [&](const Solid& solid, const Paint&, const Mat4& transform) {
        // A solid stands on its origin, so the centre of its box is half the height up: one 2 high
        // reaches from 0 to 2 before the transform.
        shapes.push_back(Bounds::around(Up * solid.size.y / 2.f, solid.size).transformed(transform));
    };
    reader.read(model, Mat4(1));
    // Stored only after the reading has succeeded; if it throws, nothing is remembered and the
    // next call reads again.
    return library->shapeBounds[std::string(model)] = std::move(shapes);
}

const std::vector<LoosePiece>& loosePieces(std::string_view model) {
    if (const auto known = library->loosePieces.find(model); known != library->loosePieces.end()) return known->second;
    std::vector<LoosePiece> pieces;
    ModelReader reader(NoOverrides);
    // Since a loose piece is handed over and not read, loose pieces inside it are not listed.
    reader.onLoosePiece = [&](const LoosePiece& piece) { pieces.push_back(piece); };
    reader.read(model, Mat4(1));
    return library->loosePieces[std::string(model)] = std::move(pieces);
}

} // namespace engine
