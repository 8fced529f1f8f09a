#pragma once

namespace haulton {

// The rules of building missions and event slots. Throws engine::DataError.
void checkMissionData();

} // namespace haulton
