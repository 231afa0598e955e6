#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

// Keeps the log's lines off the terminal, for a test to look at.
class LogRecord {
public:
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

    // How many lines of any level contain the text.
    int Count(std::string_view text) const {
        return static_cast<int>(
            std::ranges::count_if(lines, [text](const auto& line) { return line.find(text) != std::string::npos; }));
    }

private:
    engine::Log::Redirect redirect{[this](engine::Log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level != engine::Log::Level::Info) {
            (level == engine::Log::Level::Error ? errors : warnings).emplace_back(line);
        }
    }};
};
