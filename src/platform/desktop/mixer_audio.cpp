#include "platform/desktop/mixer_audio.h"

#include "engine/base/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>
#include <filesystem>

namespace platform::desktop {
namespace {

// The form of the clips, so that they are held in memory no larger than they are on the disk.
constexpr int SampleRate = 32000, Speakers = 1;
constexpr int BufferSamples = 1024, Channels = 24;
constexpr std::uintmax_t StreamedBytes = 1 << 20;

// Without a sound card ALSA, if SDL has brought it along, fills standard error with its search for one.
void hushAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Silent {
        static void report(const char*, int, const char*, int, const char*, ...) {}
    };
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(Handler)>(setHandler)(&Silent::report);
}

} // namespace

// A source is a group of the mixer's channels. A long loop, which is the music, streams from its file
// instead, on the mixer's one channel for music: read whole, it would hold more memory than all the
// other clips together.
class MixerAudio::Mixer {
public:
    Mixer(std::string soundsFolder, std::atomic<bool>& noDevice) : folder(std::move(soundsFolder)), silent(noDevice) {}

    ~Mixer() {
        if (!opened.value_or(false)) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (const auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
        for (const auto& [name, music] : musics) Mix_FreeMusic(music);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // The last part of SDL to go takes what they all share, such as the hints, with it.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    void start(Source source, const std::string& clip, bool loop) {
        if (loop && isLong(clip)) return startMusic(source, clip);
        Mix_Chunk* chunk = load(clip);
        const int channel = chunk ? Mix_GroupAvailable(-1) : -1;
        if (channel < 0) return;
        Mix_GroupChannel(channel, source);
        owners[channel] = source;
        Mix_Volume(channel, sources[source].volume);
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    }

    void startMusic(Source source, const std::string& clip) {
        Mix_Music* music = loadMusic(clip);
        if (!music) return;
        musicSource = source;
        Mix_VolumeMusic(sources[source].volume);
        Mix_PlayMusic(music, -1);
    }

    void stop(Source source) {
        ++sources[source].stops;
        if (!opened.value_or(false)) return;
        Mix_HaltGroup(source);
        if (musicSource == source) Mix_HaltMusic();
    }

    void setVolume(Source source, float volume) {
        sources[source].volume = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
        for (const auto& [channel, owner] : owners)
            if (owner == source) Mix_Volume(channel, sources[source].volume);
        if (musicSource == source) Mix_VolumeMusic(sources[source].volume);
    }

    int timesStopped(Source source) { return sources[source].stops; }

    double secondsOf(const std::string& clip) {
        const Mix_Chunk* chunk = load(clip);
        return chunk ? static_cast<double>(chunk->alen) / sizeof(Sint16) / Speakers / SampleRate : 0;
    }

private:
    struct SourceState {
        int volume = MIX_MAX_VOLUME;
        int stops = 0;
    };

    bool openDevice() {
        hushAlsa();
        if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Speakers, BufferSamples, nullptr, 0) != 0) {
            engine::log::warning("There is no sound: {0}", Mix_GetError());
            silent = true;
            return false;
        }
        Mix_AllocateChannels(Channels);
        return true;
    }

    bool isLong(const std::string& clip) const {
        std::error_code unreadable;
        const auto bytes = std::filesystem::file_size(folder + "/" + clip, unreadable);
        return !unreadable && bytes > StreamedBytes;
    }

    Mix_Chunk* load(const std::string& clip) {
        return loadOnce(chunks, clip, [](const char* path) { return Mix_LoadWAV(path); });
    }

    Mix_Music* loadMusic(const std::string& clip) {
        return loadOnce(musics, clip, [](const char* path) { return Mix_LoadMUS(path); });
    }

    // A clip that cannot be read is tried once, and then it stays silent.
    template <class Clip, class Load>
    Clip* loadOnce(std::map<std::string, Clip*>& clips, const std::string& clip, Load read) {
        if (!opened) opened = openDevice();
        if (!*opened) return nullptr;
        const auto [entry, isNew] = clips.try_emplace(clip);
        if (isNew && !(entry->second = read((folder + "/" + clip).c_str())))
            engine::log::warning("The sound {0} cannot be read: {1}", clip, Mix_GetError());
        return entry->second;
    }

    std::string folder;
    std::atomic<bool>& silent;
    std::optional<bool> opened;
    std::map<std::string, Mix_Chunk*> chunks;
    std::map<std::string, Mix_Music*> musics;
    std::optional<Source> musicSource;
    std::map<Source, SourceState> sources;
    std::map<int, Source> owners; // by channel
};

// SDL keeps an error text for each thread that calls it, and frees it only for its own threads.
MixerAudio::MixerAudio(std::string soundsFolder)
    : mixer(std::make_unique<Mixer>(std::move(soundsFolder), silent)), worker([] { SDL_TLSCleanup(); }) {}

MixerAudio::~MixerAudio() = default;

void MixerAudio::play(Source source, const std::string& clip, bool loop) {
    stop(source);
    worker.post([this, source, clip, loop] { mixer->start(source, clip, loop); });
}

void MixerAudio::loopAfter(Source source, const std::string& clip, const std::string& intro) {
    stop(source);
    worker.post([this, source, clip, intro] {
        const auto begin = [this, source, clip, stops = mixer->timesStopped(source)] {
            if (mixer->timesStopped(source) == stops) mixer->start(source, clip, true);
        };
        worker.post(begin, mixer->secondsOf(intro));
    });
}

void MixerAudio::playOneShot(Source source, const std::string& clip) {
    worker.post([this, source, clip] { mixer->start(source, clip, false); });
}

void MixerAudio::stop(Source source) {
    worker.post([this, source] { mixer->stop(source); });
}

void MixerAudio::setVolume(Source source, float volume) {
    worker.post([this, source, volume] { mixer->setVolume(source, volume); });
}

} // namespace platform::desktop
