/*
 * Prints each figure as a row beside its limit and counts the misses; a time is judged by its wall
 * clock alone, with the processor's times as a remark.
 */
#include "report.h"

#include <fmt/format.h>

namespace bench {

void Report::heading(std::string_view title) const {
    fmt::print("\n{0:<42} {1:>8} {2:>6}\n", title, "measured", "limit");
}

void Report::figure(std::string_view name, double value, double limit, std::string_view unit, std::string_view remark) {
    // A value equal to its limit holds, so a limit of 0 allows exactly none.
    const bool holds = value <= limit;
    misses += !holds;
    fmt::print("  {0:<40} {1:8.2f} {2:6} {3:<4} {4:<5} {5}\n", name, value, limit, unit, holds ? "ok" : "OVER", remark);
    std::fflush(stdout);
}

void Report::time(std::string_view name, const Cost& cost, double limit, std::string_view remark) {
    figure(name, cost.wall, limit, "ms",
           fmt::format("cpu {0:.2f} main, {1:.2f} all  {2}", cost.mainThread, cost.allThreads, remark));
}

} // namespace bench
