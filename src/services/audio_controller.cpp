/*
 * Plays music, effects and voice, and decides how loud each source may be. Three things are kept
 * apart: a source's volume, moved by fades and ads; its level, the player's slider; and its mute,
 * set from the on/off choices and, for music, also by ads and pause. The intro and the looping
 * music have a source each, and both are given the same volume, level and mute. Cross-fades run as
 * a routine held in musicFade, while loop fades wait in two lists for lateUpdate.
 */
#include "services/audio_controller.h"

#include "engine/base/lists.h"
#include "engine/save/preferences.h"
#include "engine/scene/engine.h"
#include "services/ad_mediation_controller.h"

namespace haulton {
namespace {

constexpr auto MusicOnKey = "isMusicOn";
constexpr auto SoundOnKey = "isSoundOn";
constexpr float MusicFadeSeconds = 1;

} // namespace

AudioController& AudioController::GetInstance() {
    return Instance ? *Instance : engine::Engine::current().root().spawn<AudioController>("prefab/audioController");
}

void AudioController::onCreate() {
    const engine::Preferences& stored = engine::preferences();
    // A choice that was never stored counts as on.
    musicOn = stored.getInt(MusicOnKey, 1) == 1;
    soundOn = stored.getInt(SoundOnKey, 1) == 1;
    refreshMusicMute();
    setMusicLevel(stored.getFloat("BGM", 1));
    setSoundLevel(stored.getFloat("SFX", 1));

    const auto silence = [this](bool mute) {
        TempMuteBGM(mute);
        TempMuteSFX(mute);
    };
    AdMediationController::OnIncentivizedAdAudioStarted.subscribe(this, [silence] { silence(true); });
    AdMediationController::OnIncentivizedAdAudioFinished.subscribe(this, [silence] { silence(false); });
}

// A loop's fade covers the whole range in one frame.
void AudioController::lateUpdate() {
    // The exchange empties the list first, so a request is applied once; a handle that has gone
    // null by now is skipped.
    for (const auto& source : std::exchange(fadingIn, {}))
        if (source) source->setVolume(1);
    for (const auto& source : std::exchange(fadingOut, {}))
        if (source) source->setVolume(0);
}

void AudioController::playMusic(Clip music) {
    // Ends a running cross-fade, which would otherwise go on to start its own music over this one,
    // and puts the volume back to 1.
    stopMusic();
    audioSource_music.play(music, true);
}

void AudioController::playMusic(Clip intro, Clip music) {
    stopMusic();
    audioSource_music_head.play(intro, false);
    audioSource_music.loopAfter(music, intro);
}

void AudioController::stopMusic() {
    engine::stop(musicFade);
    audioSource_music.stop();
    audioSource_music_head.stop();
    setMusicVolume(1);
}

void AudioController::switchMusic(Clip music) {
    if (music.empty()) return engine::log::warning("Dun have audio Clip");
    // Only the routine is stopped, not the music, so the new fade starts from the volume reached
    // so far.
    engine::stop(musicFade);
    musicFade = startRoutine(crossFade(music));
}

// Takes the name by value, because the routine outlives the call and a reference could dangle.
engine::Routine AudioController::crossFade(std::string music) {
    co_await fadeMusic(0);
    audioSource_music_head.stop();
    audioSource_music.play(music, true);
    co_await fadeMusic(1);
}

engine::Routine AudioController::fadeMusic(float to) {
    const float from = audioSource_music.volume();
    for (float done = 0; done < 1;) {
        co_await engine::nextFrame();
        // Unscaled time keeps the fade independent of the game's time scale. With frames of 0.25
        // s, a fade from 1 to 0 passes 0.75, 0.5 and 0.25; min makes the last step land exactly on
        // the target.
        done = std::min(1.f, done + engine::time().unscaledDelta / MusicFadeSeconds);
        setMusicVolume(std::lerp(from, to, done));
    }
}

void AudioController::setMusicVolume(float volume) {
    audioSource_music.setVolume(volume);
    audioSource_music_head.setVolume(volume);
}

void AudioController::refreshMusicMute() {
    // Any one of the three reasons is enough to mute, so the end of an ad cannot bring back music
    // that the player turned off.
    audioSource_music.setMute(!musicOn || musicSilencedByAd || engine::Engine::current().isPaused());
    audioSource_music_head.follow(audioSource_music);
}

void AudioController::playOneShot(Clip clip, AudioSource* source) {
    // setSoundOn changes only the flag, so the mute is brought up to date before an effect plays.
    // A given source then copies mute and level but keeps its own volume.
    audioSource_SFX.setMute(!soundOn);
    if (source) source->follow(audioSource_SFX);
    (source ? *source : audioSource_SFX).playOneShot(clip);
}

void AudioController::playLoopSFX(AudioSource* source, Clip clip) {
    audioSource_SFX.setMute(!soundOn);
    loopSource(source).follow(audioSource_SFX);
    loopSource(source).play(clip, true);
}

void AudioController::fadeInLoopSFX(AudioSource* source, Clip clip) {
    const engine::Handle<AudioSource> fading = loopSource(source);
    // A source already waiting to fade in is left alone, so asking twice in one frame does not
    // restart the loop.
    if (!engine::addOnce(fadingIn, fading)) return;
    std::erase(fadingOut, fading);
    fading->setVolume(0);
    playLoopSFX(source, clip);
}

void AudioController::fadeOutLoopSFX(AudioSource* source) {
    const engine::Handle<AudioSource> fading = loopSource(source);
    // The later request wins, and a source is never in both lists.
    std::erase(fadingIn, fading);
    engine::addOnce(fadingOut, fading);
}

// The music comes back at full volume, its slider's level, because only a cross-fade ever lowers it,
// and one that is under way when the ad ends carries on from where it stands.
void AudioController::TempMuteBGM(bool mute) {
    musicSilencedByAd = mute;
    refreshMusicMute();
}

void AudioController::TempMuteSFX(bool mute) {
    // Done by volume, because playOneShot sets the mute from soundOn again and would undo a mute
    // made here.
    audioSource_SFX.setVolume(mute ? 0 : 1);
    audioSource_SFX_loop.setVolume(mute ? 0 : 1);
}

void AudioController::setMusicLevel(float level) {
    audioSource_music.setLevel(level);
    audioSource_music_head.setLevel(level);
}

void AudioController::setSoundLevel(float level) {
    for (AudioSource* source : {&audioSource_SFX, &audioSource_SFX_loop, &audioSource_Voice}) source->setLevel(level);
}

void AudioController::ToggleMusic() {
    musicOn = !musicOn;
    engine::preferences().setInt(MusicOnKey, musicOn);
    refreshMusicMute();
    OnToggleMusic();
}

void AudioController::ToggleSFX() {
    soundOn ? TurnSoundOff() : TurnSoundOn();
    OnToggleSFX();
}

// Stores the choice without raising OnToggleSFX; only ToggleSFX does that.
void AudioController::setSoundOn(bool on) {
    soundOn = on;
    engine::preferences().setInt(SoundOnKey, on);
}

} // namespace haulton
