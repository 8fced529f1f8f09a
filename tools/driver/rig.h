#pragma once

#include "app/application.h"
#include "app/build_settings.h"
#include "driver/temporary_folder.h"
#include "engine/assets/data_folder.h"

namespace engine {
class Renderer;
}
namespace platform {
class Window;
}
namespace platform::desktop {
class FolderLock;
}

namespace driver {

// Something that was asked for cannot be done.
struct Failure : std::runtime_error {
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> reason, Args&&... args)
        : std::runtime_error(fmt::format(reason, std::forward<Args>(args)...)) {}
};

// The whole game on a clock that we turn and without a display. The game can be stopped and started
// again any number of times; the save, the data and the clock stay.
class Rig {
public:
    struct Options {
        std::string saveFolder; // a temporary one unless set
        std::string dataFolder = haulton::build::resourceFolder("data");
        engine::DateTime clock = engine::DateTime::from({2027, 1, 4, 9});
        std::int64_t seed = 1;
        glm::ivec2 size{1280, 720};
        std::vector<std::string> settings; // KEY=VALUE
        bool development = false;
        bool skipTutorial = false;
        bool checkData = true; // and the save
        std::function<void(platform::Services&)> prepare;
    };

    explicit Rig(Options rigOptions);
    ~Rig();

    // Read at each start.
    Options options;
    engine::VirtualClock clock;
    engine::DataFolder data;

    // Returns once the game scene is up; the clock stands still until then.
    void start();
    void quit();
    // Stops the game without its quit.
    void kill() { game.reset(); }
    bool isRunning() const { return game != nullptr; }
    haulton::Application& application();

    // One frame, which may be a long one. The game is gone afterwards if it asked to quit.
    void frame(double seconds = engine::Time::FrameSeconds);
    void frames(int count);
    void wait(double seconds);
    // False when the condition has not come true within that time.
    bool waitUntil(const std::function<bool()>& condition, double seconds);
    // Runs frames, the clock standing still, until no request or decoding is under way.
    void settle();
    void background(double seconds);
    void away(double seconds);
    // Quits, lets `change` work on engine::save(), and starts again.
    void editSave(const engine::Action& change);

    void shot(const std::string& file);

private:
    std::optional<TemporaryFolder> temporary;
    std::unique_ptr<platform::desktop::FolderLock> lock;
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<haulton::Application> game;
    int starts = 0;
    bool saveIsForeign = true; // not as this rig's own game left it
};

} // namespace driver
