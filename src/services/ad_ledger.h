#pragma once

#include "engine/base/date_time.h"

// The ads that the player has watched of late, each with a value, in the store InterstitialSave.
namespace haulton::ad_ledger {

struct Summary {
    float totalValue = 0;
    engine::DateTime latest; // the earliest date there is, when the ledger is empty
};

// Begins the ledger, unless there is one.
void open();
engine::DateTime beginning();
void record(float value);
// Removes what was recorded before the moment, and sums up the rest.
Summary pruneAndSum(engine::DateTime windowStart);

} // namespace haulton::ad_ledger
