/*
 * Holds undo actions on a stack that endRun empties from the top.
 */
#include "engine/base/run_local.h"

#include <vector>

namespace engine {
namespace {

std::vector<Action> undoList;

} // namespace

void atEndOfRun(Action undo) {
    undoList.push_back(std::move(undo));
}

void endRun() {
    while (!undoList.empty()) {
        const Action undo = std::move(undoList.back());
        // Removed before it runs, since an undo may register more.
        undoList.pop_back();
        undo();
    }
}

} // namespace engine
