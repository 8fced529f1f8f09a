#pragma once

#include "engine/base/ordered_map.h"
#include "engine/scene/singleton.h"

namespace haulton {

class AudioSource;

// Sound by name, for all of the game: AppAudioController::playSFX("warning"). The names are those of
// sounds.json. An unknown effect is silent; any other unknown name is also logged.
class AppAudioController : public engine::Singleton<AppAudioController> {
public:
    static constexpr engine::SecondCopy IfDuplicated = engine::SecondCopy::newest();

    static void playSFX(std::string_view name, AudioSource* source = nullptr);
    static void PlayVO(std::string_view name);

    static void playBGM(std::string_view name);
    static void playBGM(std::string_view intro, std::string_view name);
    static void switchBGM(std::string_view name);
    static void stopBGM();

    // Without a source, on the one for loops.
    static void PlayLoopSFX(std::string_view name, AudioSource* source = nullptr);
    static void FadeInLoopSFX(std::string_view name, AudioSource* source = nullptr);
    static void FadeOutLoopSFX(AudioSource* source = nullptr);

    // For as long as an ad plays its own sound.
    static void MuteAudioSetting();
    static void ReturnAudioSetting();

    // The player's two sliders, from 0 to 1. They start at the stored "BGM" and "SFX"; storing is
    // the settings page's business.
    static void setMusicVolume(float volume);
    static void setSoundVolume(float volume);

private:
    using Clips = engine::OrderedMap<std::string, std::string>;

    void onCreate() override;
    static const std::string* findClip(Clips AppAudioController::*clips, std::string_view name);

    Clips audioMaps, bgmAudioMaps;
};

} // namespace haulton
