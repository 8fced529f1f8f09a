/*
 * Checks the desktop services against real files, a real child process and SDL's own output. The
 * fixture gives each test a temporary folder, and Variable points the program at it through the
 * environment, for a replaced notify-send or for the output of the sound device. Notifications and
 * audio take effect some time after the call, so their results are awaited with eventually, which
 * polls a file or a state. The window tests need no fixture and compare computed boxes with a
 * table.
 */
#include "app/build_settings.h"
#include "driver/temporary_folder.h"
#include "engine/assets/data_folder.h"
#include "engine/base/text.h"
#include "platform/camera.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/local_analytics.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/window_place.h"
#include "platform/untrusted_text.h"
#include "services/analytics_agent.h"
#include "services/sounds_profile.h"
#include "support/engine_test.h"
#include "world/map_type.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

// Sets a variable of the environment for as long as it lives.
class Variable {
public:
    Variable(const char* variable, const std::string& value) : name(variable) {
        // Copied into a string because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name)) before = old;
        setenv(name, value.c_str(), true);
    }
    ~Variable() { before ? setenv(name, before->c_str(), true) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> before;
};

class Desktop : public EngineTest {
protected:
    std::string file(const std::string& name) const { return fs::path(folder.path) / name; }
    std::string contents(const std::string& name) const { return engine::readFile(file(name)).value_or(""); }

    // Polls for about ten seconds (2000 times 5 ms) plus the time the condition itself takes. The
    // condition may run many times, so it must be repeatable.
    static bool eventually(const std::function<bool()>& condition) {
        using namespace std::chrono_literals;
        for (int tries = 0; tries < 2000 && !condition(); ++tries) std::this_thread::sleep_for(5ms);
        return condition();
    }

    driver::TemporaryFolder folder;
};

TEST_F(Desktop, OnlyWebLinksAreOpenedAndAMissingCameraSaysSo) {
    const auto made = makeServices({.saveFolder = folder.path, .headless = true});
    EXPECT_TRUE(openLink("https://haulton.example/terms?a=1&b=$(x)"));
    for (const char* link : {"", "file:///etc/passwd", "--help", "https://", "https://haulton.example/a b", "ssh://a"})
        EXPECT_FALSE(openLink(link)) << link;
    EXPECT_FALSE(made->camera->start());
    EXPECT_EQ(made->camera->latestFrame(), nullptr);
}

TEST_F(Desktop, ALoggedLinkHidesItsCode) {
    // Eight letters keep their last two, seven their last one, and a query keeps none. Control
    // characters are dropped. In the last literal \n also ends the hex escape: \x1b followed
    // directly by de would be read as one longer escape.
    const std::pair<const char*, const char*> cases[] = {
        {"https://haulton.example/c/ABCDEFGH", "https://haulton.example/***GH"},
        {"https://haulton.example/c?code=ABCD", "https://haulton.example/***"},
        {"haulton://ABCDEFGH", "***GH"},
        {"haulton://co\x1b\nde/ABCDEFG\n", "haulton://code/***G"},
    };
    for (const auto& [link, logged] : cases) EXPECT_EQ(maskLink(link), logged);
}

TEST_F(Desktop, EventsAreLinesOfJsonInAFileThatStopsGrowing) {
    EventFile events(file("events"));
    events.append("event", "test", haulton::asText({{"n", 3}, {"map", haulton::MapType::Map2}, {"none", nullptr}}));
    EXPECT_TRUE(contents("events").ends_with(R"("parameters":{"n":"3","map":"Map2","none":null}})"
                                             "\n"));

    // Three million bytes go into two files that together stay below 1.2 million, so old events
    // have to go. 0xff is never valid UTF-8, and file_size throws if events.1 was not made.
    for (int event = 0; event < 300; ++event) events.append("event", std::string(10'000, '\xff'), {});
    EXPECT_LT(fs::file_size(file("events")) + fs::file_size(file("events.1")), 1'200'000u);
    EXPECT_EQ(EventFile(file("absent/events")).append("event", "test", {}), EventStatus::Failed);
}

TEST_F(Desktop, ANotificationIsShownWhenDueUnlessItWasCancelled) {
    // This script takes the place of notify-send and adds its fourth and fifth arguments to a
    // file, each followed by a bar. PATH will hold only this folder, so the script gets by with
    // the shell's own printf.
    std::ofstream(file("notify-send")) << "#!/bin/sh\nprintf '%s|' \"$4\" \"$5\" >>" << file("shown") << '\n';
    fs::permissions(file("notify-send"), fs::perms::owner_all);
    const Variable path("PATH", folder.path);

    DesktopNotifications notifications;
    notifications.send({.title = "Tomorrow", .fireTime = engine::now().addDays(1)}, "");
    // Due at the same moment as the next one, so its title would spoil the exact comparison if the
    // cancel failed.
    notifications.cancel(notifications.send({.title = "Cancelled", .fireTime = engine::now().addSeconds(0.3)}, ""));
    notifications.send({.title = "Due", .text = "$(no shell)", .fireTime = engine::now().addSeconds(0.3)}, "");
    EXPECT_TRUE(eventually([&] { return contents("shown") == "Due|$(no shell)|"; })) << contents("shown");
}

// SDL's "disk" driver writes what a speaker would play.
TEST_F(Desktop, EverySoundHasItsClipAndTheMusicReachesTheDevice) {
    const std::string sounds = haulton::build::resourceFolder("sounds");
    engine::DataFolder shipped(haulton::build::resourceFolder("data"));
    const auto& profile = shipped.document<haulton::SoundsProfile>();
    for (const auto& effect : profile.audioClass)
        EXPECT_TRUE(fs::exists(sounds + "/" + effect.audioClip)) << effect.name;

    // Declared before the mixer, so they are set when it opens the device and restored only after
    // it is gone.
    const Variable driver("SDL_AUDIODRIVER", "disk"), output("SDL_DISKAUDIOFILE", file("heard"));
    MixerAudio audio(sounds);
    audio.playOneShot(0, "absent.wav");
    audio.play(1, profile.bgmAudioClass.front().audioClip, true);
    EXPECT_TRUE(eventually([&] { return contents("heard").find_first_not_of('\0') != std::string::npos; }));
    EXPECT_FALSE(audio.isSilent());
}

// A clip of one sample, repeated, as 16-bit mono at the game's rate.
void writeClip(const std::string& path, std::int16_t sample, std::uint32_t count) {
    std::ofstream out(path, std::ios::binary);
    // Writes the lowest byte first: 32000 is 0x7D00 and goes out as 00 7D 00 00.
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i) & 0xff));
    };
    out << "RIFF";
    // The size counts what follows it: 36 bytes of headers and two bytes for each sample.
    put(36 + 2 * count, 4);
    out << "WAVEfmt ";
    for (const auto& [value, bytes] :
         {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {32000u, 4}, {64000u, 4}, {2u, 2}, {16u, 2}})
        put(value, bytes);
    out << "data";
    put(2 * count, 4);
    for (std::uint32_t i = 0; i < count; ++i) put(static_cast<std::uint16_t>(sample), 2);
}

// The clips that sound together are added at their sources' volumes and kept within the range of a
// sample; the music streams round; a stopped source falls silent.
TEST_F(Desktop, ClipsAreMixedAtTheirSourcesVolumes) {
    // At half volume the hum gives 5000, and with the music that makes 3000. The bang adds 30000,
    // and 33000 is cut to 32767. Hum and music alone give 5000 and -2000, which the last check
    // also admits.
    writeClip(file("hum.wav"), 10000, 4000);
    writeClip(file("bang.wav"), 30000, 3000);
    writeClip(file("music.wav"), -2000, 600'000);
    const Variable driver("SDL_AUDIODRIVER", "disk"), output("SDL_DISKAUDIOFILE", file("heard"));
    MixerAudio audio(folder.path);
    // Reads the whole output again at each call; the division drops a last sample that is only
    // half written.
    const auto heard = [&] {
        const std::string bytes = contents("heard");
        std::vector<std::int16_t> samples(bytes.size() / 2);
        if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    };
    audio.setVolume(0, 0.5f);
    audio.play(0, "hum.wav", true);
    audio.play(2, "music.wav", true);
    // The hum has 4000 samples, so more than 8000 sums need it to loop. The bang's count of
    // exactly 3000 below shows that it played once.
    EXPECT_TRUE(eventually([&] { return std::ranges::count(heard(), 3000) > 8000; }));
    audio.playOneShot(1, "bang.wav");
    EXPECT_TRUE(eventually([&] { return std::ranges::count(heard(), 32767) == 3000; }));
    audio.stop(0);
    audio.stop(2);
    EXPECT_TRUE(eventually([&] {
        const std::vector<std::int16_t> samples = heard();
        return samples.size() > 2000 && std::all_of(samples.end() - 2000, samples.end(), [](auto s) { return s == 0; });
    }));
    const std::vector<std::int16_t> samples = heard();
    for (const std::int16_t sample : std::set(samples.begin(), samples.end()))
        EXPECT_TRUE(sample == 0 || sample == 3000 || sample == 32767 || sample == 5000 || sample == -2000) << sample;
}

TEST_F(Desktop, WithoutASoundDeviceTheGameIsSilentAndSaysSo) {
    const Variable driver("SDL_AUDIODRIVER", "no-such-device");
    MixerAudio audio(haulton::build::resourceFolder("sounds"));
    EXPECT_FALSE(audio.isSilent()) << "before it has tried";
    audio.playOneShot(0, "warning.wav");
    EXPECT_TRUE(eventually([&] { return audio.isSilent(); }));
}

// A 1024×768 display with a panel 28 high at its top, beside a wide one.
TEST(WindowPlace, AWindowOpensWhollyWithinTheUsablePartOfADisplay) {
    const std::vector<Box> displays{{{0, 28}, {1024, 740}}, {{1024, 0}, {2560, 1080}}};
    const glm::ivec2 wanted{1280, 720}, smallest{640, 360};
    // Left, top, right and bottom: on the small display the title leaves 1020 by 708, starting at
    // (2, 58).
    const Frame none, titled{2, 30, 2, 2};
    // On a first run without a frame, 942 by 529 keeps the shape of 1280 by 720, centred by (1024
    // - 942) / 2 = 41 and 28 + (740 - 529) / 2 = 133. The window pushed back on screen ends where
    // its frame still fits: 1022 - 800 = 222 and 766 - 400 = 366.
    const std::tuple<const char*, std::optional<WindowPlace>, Frame, WindowPlace> cases[] = {
        {"first run, shrunk in its shape", std::nullopt, none, {{{41, 133}, {942, 529}}}},
        {"first run, with room for the title", std::nullopt, titled, {{{43, 148}, {938, 527}}}},
        {"where it was", WindowPlace{{{1100, 50}, {1600, 900}}, true}, none, {{{1100, 50}, {1600, 900}}, true}},
        {"pushed back on screen", WindowPlace{{{600, 500}, {800, 400}}}, titled, {{{222, 366}, {800, 400}}}},
        {"made to fit", WindowPlace{{{10, 10}, {1900, 1000}}}, titled, {{{2, 58}, {1020, 708}}}},
        {"its display is gone", WindowPlace{{{-3000, 0}, {800, 600}}}, none, {{{41, 133}, {942, 529}}}},
        {"never below the smallest", WindowPlace{{{100, 100}, {200, 100}}}, none, {{{100, 100}, {640, 360}}}},
    };
    for (const auto& [what, last, frame, expected] : cases) {
        const WindowPlace placed = placeWindow(last, wanted, displays, frame, smallest);
        EXPECT_EQ(placed.box.origin, expected.box.origin) << what;
        EXPECT_EQ(placed.box.size, expected.box.size) << what;
        EXPECT_EQ(placed.maximized, expected.maximized) << what;
    }
}

TEST(WindowPlace, ItIsKeptFromOneRunToTheNext) {
    const driver::TemporaryFolder folder;
    // Nothing here makes the config folder, so saving has to create it.
    const std::string file = folder.path + "/config/window.json";
    EXPECT_FALSE(loadWindowPlace(file));
    const WindowPlace place{{{-20, 40}, {1000, 600}}, true};
    saveWindowPlace(file, place);
    EXPECT_EQ(loadWindowPlace(file), place);
    for (const char* damaged : {"", "[1]", R"({"x": "left", "width": 0, "height": 600})"}) {
        std::ofstream(file) << damaged;
        EXPECT_FALSE(loadWindowPlace(file)) << damaged;
    }
}

} // namespace
} // namespace platform::desktop
