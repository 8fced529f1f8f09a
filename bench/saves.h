#pragma once

#include "driver/temporary_folder.h"
#include "engine/base/date_time.h"

namespace bench {

// A save to measure from. Every measurement works on a copy.
struct Save {
    std::string folder;
    engine::DateTime clock;

    // The date is in the folder's file `clock`; without that it is today.
    static Save in(const std::string& folder);
    void copyTo(const driver::TemporaryFolder& target) const;
};

// The bot plays a new game to the level cap.
Save playToLevelCap(const driver::TemporaryFolder& folder);
// The same game with that many trucks, left with every driver on the road that many days ago.
Save withFleet(const Save& save, int trucks, double daysAway, const driver::TemporaryFolder& folder);

// Gives every idle driver a job.
void dispatchTrucks();

} // namespace bench
