#pragma once

#include "engine/base/event.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

// Any thread may log. Lines go to the rotating file, once one is open; errors also go to standard
// error.
namespace engine::log {

enum class Level { Info, Warning, Error };

// For the lines of the main thread; tests and the driver listen.
inline Event<Level, std::string_view> OnLine;

void openFile(const std::string& path);
void closeFile();
void echoErrors(bool on);

void write(Level level, std::string_view line);

template <class... Args> void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine::log
