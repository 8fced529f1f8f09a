#pragma once

#include "engine/scene/singleton.h"
#include "services/audio_source.h"

namespace haulton {

// The audio engine: five sources, music with an intro or a cross-fade, effects once or looping, the
// player's on/off choices, and silence during a rewarded ad or in the background. The game calls
// AppAudioController.
class AudioController : public engine::Singleton<AudioController> {
public:
    using Clip = const std::string&;

    static constexpr engine::SecondCopy IfDuplicated{"More than 1 audio manager, careless? Destroy.",
                                                     engine::log::Level::Warning};

    static inline engine::Event<> OnToggleMusic, OnToggleSFX;

    // Makes one if there is none.
    static AudioController& GetInstance();

    static void PlayMusic(Clip music) { GetInstance().playMusic(music); }
    static void PlayMusic(Clip intro, Clip music) { GetInstance().playMusic(intro, music); }
    static void SwitchMusic(Clip music) { GetInstance().switchMusic(music); }
    static void StopMusic() { GetInstance().stopMusic(); }

    // Without a source, on the engine's own.
    static void PlayOneShot(Clip clip, AudioSource* source) { GetInstance().playOneShot(clip, source); }
    void playLoopSFX(AudioSource* source, Clip clip);
    void fadeInLoopSFX(AudioSource* source, Clip clip);
    void fadeOutLoopSFX(AudioSource* source);
    void playVO(Clip clip) { audioSource_Voice.playOneShot(clip); }

    void TempMuteBGM(bool mute);
    void TempMuteSFX(bool mute);
    void setMusicLevel(float level);
    void setSoundLevel(float level);

    bool IsMusicOn() const { return musicOn; }
    bool IsSoundOn() const { return soundOn; }
    void ToggleMusic();
    void ToggleSFX();
    void TurnSoundOn() { setSoundOn(true); }
    void TurnSoundOff() { setSoundOn(false); }

private:
    using Sources = std::vector<engine::Handle<AudioSource>>;

    void onCreate() override;
    void lateUpdate() override;
    void onPause(bool) override { refreshMusicMute(); }

    void playMusic(Clip music);
    void playMusic(Clip intro, Clip music);
    void switchMusic(Clip music);
    void stopMusic();
    void playOneShot(Clip clip, AudioSource* source);
    void setMusicVolume(float volume);
    void refreshMusicMute();
    void setSoundOn(bool on);
    engine::Routine crossFade(std::string music);
    engine::Routine fadeMusic(float to);
    AudioSource& loopSource(AudioSource* given) { return given ? *given : audioSource_SFX_loop; }

    AudioSource audioSource_music_head, audioSource_music, audioSource_SFX, audioSource_SFX_loop, audioSource_Voice;
    Sources fadingIn, fadingOut;
    engine::Handle<engine::Task> musicFade;
    bool musicOn = true, soundOn = true;
    // Kept apart from the source's volume, so that a fade cannot sound through an ad.
    bool musicSilencedByAd = false;
};

} // namespace haulton
