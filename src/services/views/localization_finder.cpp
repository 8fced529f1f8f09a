/*
 * Collects the text widgets below its node whose key is empty; repeated searches add to l_go and
 * log only those not yet listed.
 */
#include "services/views/localization_finder.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/widgets/text.h"

namespace haulton {

void LocalizationFinder::findRef() {
    for (ui::Text* text : node().getAllInChildren<ui::Text>())
        if (text->getKey().empty() && engine::addOnce(l_go, engine::Handle(text->node())))
            engine::log::info("{0} has no key: \"{1}\"", text->node().name, text->getText());
    engine::log::info("Done find ref");
}

} // namespace haulton
