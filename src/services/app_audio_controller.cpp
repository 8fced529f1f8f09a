/*
 * Turns the sound names used by the game into clips and passes those to AudioController. onCreate
 * builds two maps from the sounds document, one for effects and voice and one for music, and the
 * static methods look names up in them through the live instance. Stopping, fading out, muting and
 * the volumes need no name, so they go straight through.
 */
#include "services/app_audio_controller.h"

#include "engine/assets/data_folder.h"
#include "services/audio_controller.h"
#include "services/sounds_profile.h"

namespace haulton {
namespace {

AudioController& audio() {
    return AudioController::GetInstance();
}

// The first entry of a name wins and later ones are only logged: with "click" given as a.ogg and
// then as b.ogg, "click" plays a.ogg.
engine::OrderedMap<std::string, std::string> byName(const std::vector<AudioClass>& list) {
    engine::OrderedMap<std::string, std::string> clips;
    for (const AudioClass& entry : list) {
        if (clips.contains(entry.name))
            engine::log::info("Duplicated audio name: {0}", entry.name);
        else
            clips.set(entry.name, entry.audioClip);
    }
    return clips;
}

} // namespace

void AppAudioController::onCreate() {
    audioMaps = byName(engine::document<SoundsProfile>().audioClass);
    bgmAudioMaps = byName(engine::document<SoundsProfile>().bgmAudioClass);
}

// The member pointer picks the map, so one lookup serves both. The result points into that map and
// is not a copy; null means no instance or no such name, and both are logged alike.
const std::string* AppAudioController::findClip(Clips AppAudioController::*clips, std::string_view name) {
    const std::string* clip = Instance ? (Instance->*clips).find(std::string(name)) : nullptr;
    if (!clip) engine::log::warning("No audio is named {0}", name);
    return clip;
}

void AppAudioController::playSFX(std::string_view name, AudioSource* source) {
    if (!Instance) return;
    // Looked up here and not through findClip, which would log an unknown name.
    if (const std::string* clip = Instance->audioMaps.find(std::string(name)))
        AudioController::PlayOneShot(*clip, source);
}

void AppAudioController::PlayVO(std::string_view name) {
    if (const auto* clip = findClip(&AppAudioController::audioMaps, name)) audio().playVO(*clip);
}

void AppAudioController::playBGM(std::string_view name) {
    if (const auto* clip = findClip(&AppAudioController::bgmAudioMaps, name)) AudioController::PlayMusic(*clip);
}

void AppAudioController::playBGM(std::string_view intro, std::string_view name) {
    // Both names are looked up before either is tested, so two wrong names give two warnings.
    // Music that is playing goes on unless both are found.
    const auto* head = findClip(&AppAudioController::bgmAudioMaps, intro);
    const auto* clip = findClip(&AppAudioController::bgmAudioMaps, name);
    if (head && clip) AudioController::PlayMusic(*head, *clip);
}

void AppAudioController::switchBGM(std::string_view name) {
    if (const auto* clip = findClip(&AppAudioController::bgmAudioMaps, name)) AudioController::SwitchMusic(*clip);
}

void AppAudioController::stopBGM() {
    AudioController::StopMusic();
}

void AppAudioController::PlayLoopSFX(std::string_view name, AudioSource* source) {
    if (const auto* clip = findClip(&AppAudioController::audioMaps, name)) audio().playLoopSFX(source, *clip);
}

void AppAudioController::FadeInLoopSFX(std::string_view name, AudioSource* source) {
    if (const auto* clip = findClip(&AppAudioController::audioMaps, name)) audio().fadeInLoopSFX(source, *clip);
}

void AppAudioController::FadeOutLoopSFX(AudioSource* source) {
    audio().fadeOutLoopSFX(source);
}

// Uses the temporary silence, so the player's stored on/off choices stay as they are.
void AppAudioController::MuteAudioSetting() {
    audio().TempMuteBGM(true);
    audio().TempMuteSFX(true);
}

void AppAudioController::ReturnAudioSetting() {
    audio().TempMuteBGM(false);
    audio().TempMuteSFX(false);
}

void AppAudioController::setMusicVolume(float volume) {
    audio().setMusicLevel(volume);
}

void AppAudioController::setSoundVolume(float volume) {
    audio().setSoundLevel(volume);
}

} // namespace haulton
