#pragma once

#include "engine/base/record.h"

namespace haulton {

// A name that the game plays, and its file in the sounds folder.
struct AudioClass {
    std::string name;
    std::string audioClip;
    ENGINE_FIELDS(name, audioClip)
};

struct SoundsProfile {
    static constexpr auto File = "sounds.json";

    std::vector<AudioClass> audioClass;    // effects
    std::vector<AudioClass> bgmAudioClass; // music
    ENGINE_FIELDS(audioClass, bgmAudioClass)
};

} // namespace haulton
