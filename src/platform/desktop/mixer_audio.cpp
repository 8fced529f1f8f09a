#include "platform/desktop/mixer_audio.h"

#include "engine/base/log.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace platform::desktop {
namespace {

// The form of the clips, so that they are held in memory no larger than they are on the disk.
constexpr int SampleRate = 32000, Speakers = 1;
constexpr SDL_AudioFormat Format = AUDIO_S16SYS;
constexpr int BufferSamples = 1024, Voices = 24;
constexpr int FullVolume = 128;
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

using Samples = std::vector<Sint16>;

// A whole clip in the device's form, converted if it came in another.
std::optional<Samples> readWhole(const std::string& path) {
    SDL_AudioSpec form;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &form, &bytes, &length)) return std::nullopt;
    std::vector<Uint8> read(bytes, bytes + length);
    SDL_FreeWAV(bytes);
    SDL_AudioCVT conversion;
    const int needed =
        SDL_BuildAudioCVT(&conversion, form.format, form.channels, form.freq, Format, Speakers, SampleRate);
    if (needed < 0) return std::nullopt;
    if (needed > 0) {
        read.resize(static_cast<std::size_t>(length) * static_cast<std::size_t>(conversion.len_mult));
        conversion.buf = read.data();
        conversion.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&conversion) != 0) return std::nullopt;
        read.resize(static_cast<std::size_t>(conversion.len_cvt));
    }
    Samples samples(read.size() / sizeof(Sint16));
    if (!samples.empty()) std::memcpy(samples.data(), read.data(), samples.size() * sizeof(Sint16));
    return samples;
}

// A long clip read from its file as it plays, round and round. Only a clip already in the device's
// form streams; any other is read whole instead.
class Stream {
public:
    static std::optional<Stream> open(const std::string& path) {
        Stream stream(std::fopen(path.c_str(), "rb"));
        if (!stream.file || !stream.findSamples()) return std::nullopt;
        return stream;
    }

    // Adds as many samples as asked for, at that volume.
    void mixInto(std::span<int> mixed, int volume) {
        for (std::size_t done = 0; done < mixed.size();) {
            if (left == 0 && !rewind()) return;
            const std::size_t wanted = std::min({mixed.size() - done, read.size(), left});
            const std::size_t got = std::fread(read.data(), sizeof(Sint16), wanted, file.get());
            // A file cut short plays what it has, round and round; one that has nothing plays no more.
            if (got == 0) {
                if (left == samples) samples = 0;
                left = 0;
                continue;
            }
            for (std::size_t i = 0; i < got; ++i) mixed[done + i] += read[i] * volume;
            done += got;
            left -= got;
        }
    }

private:
    explicit Stream(std::FILE* opened) : file(opened, &std::fclose) {}

    template <class Number> bool readNumber(Number& number) {
        std::array<unsigned char, sizeof(Number)> bytes;
        if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return false;
        number = 0;
        for (std::size_t i = bytes.size(); i-- > 0;) number = static_cast<Number>(number << 8 | bytes[i]);
        return true;
    }

    bool hasTag(const char* tag) {
        std::array<char, 4> found;
        return std::fread(found.data(), 1, found.size(), file.get()) == found.size() &&
               std::memcmp(found.data(), tag, found.size()) == 0;
    }

    bool findSamples() {
        std::uint32_t riffBytes = 0;
        if (!hasTag("RIFF") || !readNumber(riffBytes) || !hasTag("WAVE")) return false;
        bool inForm = false;
        for (;;) {
            std::array<char, 4> tag;
            std::uint32_t bytes = 0;
            if (std::fread(tag.data(), 1, tag.size(), file.get()) != tag.size() || !readNumber(bytes)) return false;
            const long next = std::ftell(file.get()) + static_cast<long>(bytes + bytes % 2);
            if (std::memcmp(tag.data(), "fmt ", 4) == 0) {
                std::uint16_t encoding = 0, channels = 0, blockBytes = 0, bits = 0;
                std::uint32_t rate = 0, bytesPerSecond = 0;
                inForm = readNumber(encoding) && readNumber(channels) && readNumber(rate) &&
                         readNumber(bytesPerSecond) && readNumber(blockBytes) && readNumber(bits) && encoding == 1 &&
                         channels == Speakers && rate == SampleRate && bits == 16 && SDL_BYTEORDER == SDL_LIL_ENDIAN;
            } else if (std::memcmp(tag.data(), "data", 4) == 0) {
                start = std::ftell(file.get());
                samples = bytes / sizeof(Sint16);
                return inForm && samples > 0 && rewind();
            }
            if (std::fseek(file.get(), next, SEEK_SET) != 0) return false;
        }
    }

    bool rewind() {
        left = samples;
        return samples > 0 && std::fseek(file.get(), start, SEEK_SET) == 0;
    }

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
    long start = 0;
    std::size_t samples = 0, left = 0;
    std::array<Sint16, BufferSamples> read{};
};

} // namespace

// Mixes its voices into the device's stream: one voice for each clip that sounds, and the music,
// which streams from its file because, read whole, it would hold more memory than all the other clips
// together. The worker changes what sounds only while the device is locked.
class MixerAudio::Mixer {
public:
    Mixer(std::string soundsFolder, std::atomic<bool>& noDevice) : folder(std::move(soundsFolder)), silent(noDevice) {}

    ~Mixer() {
        if (!opened.value_or(false)) return;
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // The last part of SDL to go takes what they all share, such as the hints, with it.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    void start(Source source, const std::string& clip, bool loop) {
        if (loop && isLong(clip)) return startMusic(source, clip);
        const Samples* samples = load(clip);
        if (!samples || samples->empty()) return;
        const Lock lock(device);
        addVoice({samples, 0, loop, source, volumeOf(source)});
    }

    void stop(Source source) {
        ++sources[source].stops;
        if (!opened.value_or(false)) return;
        const Lock lock(device);
        for (std::optional<Voice>& voice : voices)
            if (voice && voice->source == source) voice.reset();
        if (musicSource == source) music.reset();
    }

    void setVolume(Source source, float volume) {
        sources[source].volume = static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * FullVolume));
        if (!opened.value_or(false)) return;
        const Lock lock(device);
        for (std::optional<Voice>& voice : voices)
            if (voice && voice->source == source) voice->volume = volumeOf(source);
        if (musicSource == source) musicVolume = volumeOf(source);
    }

    int timesStopped(Source source) { return sources[source].stops; }

    double secondsOf(const std::string& clip) {
        const Samples* samples = load(clip);
        return samples ? static_cast<double>(samples->size()) / Speakers / SampleRate : 0;
    }

private:
    struct SourceState {
        int volume = FullVolume;
        int stops = 0;
    };
    struct Voice {
        const Samples* samples;
        std::size_t at;
        bool loops;
        Source source;
        int volume;
    };
    class Lock {
    public:
        explicit Lock(SDL_AudioDeviceID locked) : device(locked) { SDL_LockAudioDevice(device); }
        ~Lock() { SDL_UnlockAudioDevice(device); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SDL_AudioDeviceID device;
    };

    int volumeOf(Source source) { return sources[source].volume; }

    // With the device locked. When all voices sound, the clip is left out.
    void addVoice(const Voice& voice) {
        const auto free = std::ranges::find_if(voices, [](const std::optional<Voice>& used) { return !used; });
        if (free != voices.end()) *free = voice;
    }

    bool openDevice() {
        hushAlsa();
        const SDL_AudioSpec wanted{.freq = SampleRate,
                                   .format = Format,
                                   .channels = Speakers,
                                   .samples = BufferSamples,
                                   .callback = &Mixer::fill,
                                   .userdata = this};
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
            (device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0)) == 0) {
            engine::log::warning("There is no sound: {0}", SDL_GetError());
            if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            silent = true;
            return false;
        }
        SDL_PauseAudioDevice(device, 0);
        return true;
    }

    static void fill(void* mixer, Uint8* stream, int bytes) {
        static_cast<Mixer*>(mixer)->mix({reinterpret_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / 2});
    }

    // On the device's thread, with the device locked.
    void mix(std::span<Sint16> out) {
        mixed.assign(out.size(), 0);
        for (std::optional<Voice>& voice : voices) {
            if (!voice) continue;
            const Samples& samples = *voice->samples;
            for (int& sum : mixed) {
                if (voice->at == samples.size()) {
                    if (!voice->loops) break;
                    voice->at = 0;
                }
                sum += samples[voice->at++] * voice->volume;
            }
            if (!voice->loops && voice->at == samples.size()) voice.reset();
        }
        if (music) music->mixInto(mixed, musicVolume);
        std::ranges::transform(mixed, out.begin(), [](int sum) {
            return static_cast<Sint16>(std::clamp(sum / FullVolume, -32768, 32767));
        });
    }

    void startMusic(Source source, const std::string& clip) {
        if (!opened) opened = openDevice();
        if (!*opened || unreadable.contains(clip)) return;
        std::optional<Stream> stream = Stream::open(folder + "/" + clip);
        // One in another form is read whole and loops like any other clip.
        if (!stream) {
            if (const Samples* samples = load(clip); samples && !samples->empty()) {
                const Lock lock(device);
                music.reset();
                addVoice({samples, 0, true, source, volumeOf(source)});
            }
            return;
        }
        const Lock lock(device);
        music = std::move(stream);
        musicSource = source;
        musicVolume = volumeOf(source);
    }

    bool isLong(const std::string& clip) const {
        std::error_code unreadableSize;
        const auto bytes = std::filesystem::file_size(folder + "/" + clip, unreadableSize);
        return !unreadableSize && bytes > StreamedBytes;
    }

    // A clip that cannot be read is tried once, and then it stays silent.
    const Samples* load(const std::string& clip) {
        if (!opened) opened = openDevice();
        if (!*opened || unreadable.contains(clip)) return nullptr;
        const auto kept = clips.find(clip);
        if (kept != clips.end()) return &kept->second;
        std::optional<Samples> samples = readWhole(folder + "/" + clip);
        if (!samples) {
            engine::log::warning("The sound {0} cannot be read: {1}", clip, SDL_GetError());
            unreadable.insert(clip);
            return nullptr;
        }
        return &clips.emplace(clip, std::move(*samples)).first->second;
    }

    std::string folder;
    std::atomic<bool>& silent;
    std::optional<bool> opened;
    SDL_AudioDeviceID device = 0;
    std::map<std::string, Samples> clips;
    std::set<std::string> unreadable;
    std::map<Source, SourceState> sources;
    // Held by the device's thread while it is unlocked.
    std::array<std::optional<Voice>, Voices> voices;
    std::optional<Stream> music;
    std::optional<Source> musicSource;
    int musicVolume = FullVolume;
    std::vector<int> mixed;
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
