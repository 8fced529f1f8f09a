#pragma once

namespace haulton {

// The rules of the files in data/maps. Throws engine::DataError.
void checkMapLayouts();

} // namespace haulton
