#pragma once

namespace haulton {

// The rules that the shop, the offers and the reward tables keep. Throws engine::DataError.
void checkFeatureData();

} // namespace haulton
