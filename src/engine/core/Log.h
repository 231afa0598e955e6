// The debug log. It works with or without a running world, from any thread.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Error, format, fmt::make_format_args(arguments...));
}

// The terminal shows only warnings and errors unless this is on.
void SetVerbose(bool verbose);

// Takes every line in place of the terminal for as long as it lives.
class Redirect {
public:
    using Listener = std::function<void(Level, std::string_view)>;

    explicit Redirect(Listener listener);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    Listener previous;
};

}  // namespace engine::Log
