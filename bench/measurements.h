#pragma once

#include "report.h"
#include "saves.h"

namespace bench {

// The real program beside a bare window: its start, its peak memory, and what it draws minimised.
void measureProgram(const Save& save, Report& report);
// Frames of every map, with traffic and every driver on the road, the growth of the heap there, and
// what an idle one writes.
void measureFrames(const Save& save, Report& report);
// The longest frame while a page opens or the map changes.
void measurePages(const Save& save, Report& report);
// The player's actions, each with its commit.
void measureActions(const Save& save, Report& report);
// Growth of the heap over a day of play.
void measureDay(const Save& save, Report& report);

} // namespace bench
