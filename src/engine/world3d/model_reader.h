#pragma once

#include "engine/world3d/model_line.h"
#include "engine/world3d/model_scope.h"
#include "engine/world3d/models.h"

#include <map>

namespace engine {

// A model as its file has it.
struct ModelText {
    std::string file;
    // The name, and the parameters with their defaults.
    std::string_view heading;
    const std::vector<std::string>* lines;
};

// Every model by name. Throws DataError.
const std::map<std::string_view, ModelText>& modelTexts();

// Works through the lines of a model and of its pieces. Its mistakes are thrown as DataError.
class ModelReader {
public:
    explicit ModelReader(const Palette& replaced) : overrides(replaced) {}

    std::function<void(const Solid&, const Paint&, const Mat4&)> onSolid;
    // When set, loose pieces are handed to it and not read.
    std::function<void(const LoosePiece&)> onLoosePiece;

    void read(std::string_view model, const Mat4& transform);
    // Tries each of the model's own lines once, without entering its pieces, and names those.
    std::vector<std::string_view> check(std::string_view model);

private:
    struct Entered {
        const ModelText& text;
        ModelScope scope;
    };

    Entered enter(const ModelLine& call, ModelScope& caller) const;
    Entered enter(std::string_view model) const;
    void readLines(Entered model, const Mat4& transform, Surface surface);
    void readLine(const ModelLine& line, ModelScope& scope, const Mat4& transform, Surface surface);
    void readCopy(const ModelLine& line, ModelScope& scope, const Mat4& transform, Surface surface);

    const Palette& overrides;
    int depth = 0;
    bool checking = false;
    std::vector<std::string_view> piecesMet;
};

} // namespace engine
