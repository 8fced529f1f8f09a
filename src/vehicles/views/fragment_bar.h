/*
 * Lays out one counter for each fragment rank and finds it again by the rank's numeric value.
 * build() must run before of() or refresh(), because the slots start out null.
 */
#pragma once

#include "economy/fragment.h"
#include "engine/widgets/builder.h"
#include "ui/views/counter.h"

#include <array>

namespace haulton {

// The counters of the four upgrade fragments, side by side.
class FragmentBar : public engine::Component {
public:
    void build(ui::Builder& b) {
        b.box().gap(theme::GapSmall).hug().row([&] {
            for (const FragmentRank rank : engine::enumValues<FragmentRank>())
                pills.at(static_cast<std::size_t>(rank)) = b.part<FragmentPill>("fragments", rank);
        });
    }

    FragmentPill& of(FragmentRank rank) const { return *pills.at(static_cast<std::size_t>(rank)); }
    void refresh() const {
        for (FragmentPill* pill : pills) pill->refresh();
    }

private:
    // Ranks must have values from 0 to 3; at() throws for a higher one.
    std::array<FragmentPill*, 4> pills{};
};

} // namespace haulton
