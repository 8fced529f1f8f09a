#pragma once

#include "cost.h"

#include <string_view>

namespace bench {

// The table of figures, printed row by row as they come.
class Report {
public:
    void heading(std::string_view title) const;
    void figure(std::string_view name, double value, double limit, std::string_view unit, std::string_view remark = "");
    void time(std::string_view name, const Cost& cost, double limit, std::string_view remark = "");

    int misses = 0;
};

} // namespace bench
