#pragma once

namespace haulton {

// The rules that fragments, their conversions and the shop's items keep. Throws engine::DataError.
void checkCollectibleData();

} // namespace haulton
