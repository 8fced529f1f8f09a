#pragma once

#include "engine/base/lists.h"
#include "engine/base/log.h"

#include <string>
#include <vector>

// Keeps the log's lines, instead of showing the errors among them, for as long as it lives.
class LogCapture : public engine::Object {
public:
    LogCapture() {
        engine::log::echoErrors(false);
        engine::log::OnLine.subscribe(this, [this](engine::log::Level level, std::string_view line) {
            lines.emplace_back(line);
            if (level == engine::log::Level::Error) errors.emplace_back(line);
        });
    }
    ~LogCapture() override { engine::log::echoErrors(true); }

    // How many lines contain the text.
    int count(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(lines, [&](auto& line) { return line.find(text) != line.npos; }));
    }
    bool has(std::string_view text) const { return count(text) > 0; }
    void clear() {
        lines.clear();
        errors.clear();
    }

    std::vector<std::string> lines, errors;
};
