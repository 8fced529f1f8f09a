#pragma once

#include <functional>
#include <vector>

namespace bench {

// What something took, in milliseconds. The limits are on the wall clock; the processor's times say
// more on a machine that has other work.
struct Cost {
    double wall = 0, mainThread = 0, allThreads = 0;

    static Cost now();
    static Cost of(const std::function<void()>& work);
};

// What the program holds of the heap, in MiB: the bytes of the blocks that it has been given and has
// not given back.
double heapInUse();

// Of each of the three times by itself: a share of 0.5 is the median, and 1 the worst.
Cost percentile(std::vector<Cost> costs, double share);

} // namespace bench
