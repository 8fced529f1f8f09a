#pragma once

namespace haulton {

// The experience that a mission of this player level pays. Past the end of the level table its last
// gap serves.
int missionExpAt(int lv);
// The worth of the goods that such a mission asks for.
int missionValueAt(int lv);

} // namespace haulton
