#pragma once

namespace haulton {

// Throws engine::DataError for the first broken rule of the ads', codes' and sounds' data.
void checkServicesData();

} // namespace haulton
