#include "engine/assets/sprite.h"

#include "engine/base/record.h"

namespace engine {

void Sprite::transfer(Archive& archive) {
    if (archive.isText())
        archive.value(glyph);
    else
        archive.fields("glyph, badge, tint, model", glyph, badge, tint, model);
}

} // namespace engine
