#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <mutex>
#include <thread>

namespace engine::log {
namespace {

constexpr std::size_t FileBytes = 1 << 20;
constexpr std::size_t OlderFiles = 2;

const std::thread::id mainThread = std::this_thread::get_id();
std::mutex mutex;
std::unique_ptr<spdlog::logger> file;
bool echo = true;

spdlog::level::level_enum fileLevel(Level level) {
    return level == Level::Info      ? spdlog::level::info
           : level == Level::Warning ? spdlog::level::warn
                                     : spdlog::level::err;
}

} // namespace

void openFile(const std::string& path) {
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, FileBytes, OlderFiles);
        const std::lock_guard lock(mutex);
        file = std::make_unique<spdlog::logger>("game", std::move(sink));
        file->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
        file->flush_on(spdlog::level::warn);
        // A full disk is reported by the save; the log has nowhere to say so.
        file->set_error_handler([](const std::string&) {});
    } catch (const spdlog::spdlog_ex& failure) {
        error("No log file: {0}", failure.what());
    }
}

void closeFile() {
    const std::lock_guard lock(mutex);
    file.reset();
}

void echoErrors(bool on) {
    const std::lock_guard lock(mutex);
    echo = on;
}

void write(Level level, std::string_view line) {
    {
        const std::lock_guard lock(mutex);
        if (file) file->log(fileLevel(level), line);
        if (echo && level == Level::Error) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    if (std::this_thread::get_id() == mainThread) OnLine(level, line);
}

} // namespace engine::log
