#include "app/content.h"

#include "core/platform_info.h"
#include "engine/assets/data_folder.h"

namespace haulton {

void checkContent() {
    engine::document<PlatformProfile>().current();
}

} // namespace haulton
