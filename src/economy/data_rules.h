#pragma once

namespace haulton {

// The rules of goods, recipes, machines and the warehouse. Throws engine::DataError.
void checkEconomyData();

} // namespace haulton
