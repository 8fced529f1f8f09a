#pragma once

#include "engine/base/run_local.h"

namespace haulton {

struct CustomSaveData;

// Decides when the player is asked for a rating: once for each version, whatever the answer.
class RatingController {
public:
    static inline engine::RunLocal<RatingController> Instance;

    RatingController();

    void showRating(bool bypassVersionCheck);
    bool isRatingDoneForCurrentVersion() const;
    void setShowChecker(std::function<bool()> checker) { _externalChecker = std::move(checker); }
    CustomSaveData& getSave() const;

private:
    std::function<bool()> _externalChecker;
};

} // namespace haulton
