/*
 * Formats a line, then hands it under a lock to the installed listener or, if there is none, to
 * the terminal. Redirects swap that listener in and out under the same lock.
 */
#include "engine/core/Log.h"

#include <mutex>
#include <utility>

#include <fmt/format.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::Log {
namespace {

struct Output {
    Output() {
        terminal.set_pattern("%^%l%$: %v");
        terminal.set_level(spdlog::level::warn);
    }

    // Recursive because Write holds it while the listener runs, and a listener that logs comes
    // back in on the same thread.
    std::recursive_mutex lock;
    spdlog::logger terminal{"game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    Redirect::Listener listener;
};

Output& TheOutput() {
    static Output output;
    return output;
}

Redirect::Listener ExchangeListener(Redirect::Listener listener) {
    const std::scoped_lock held(TheOutput().lock);
    return std::exchange(TheOutput().listener, std::move(listener));
}

}  // namespace

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    fmt::memory_buffer buffer;
    fmt::vformat_to(std::back_inserter(buffer), format, arguments);
    const std::string_view line(buffer.data(), buffer.size());

    Output& output = TheOutput();
    const std::scoped_lock held(output.lock);
    if (output.listener) {
        output.listener(level, line);
        return;
    }
    // Indexed by Level, so the order must match that enumeration: Warning is 1 and picks warn.
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    output.terminal.log(kLevels.at(static_cast<std::size_t>(level)), line);
}

void SetVerbose(bool verbose) {
    TheOutput().terminal.set_level(verbose ? spdlog::level::info : spdlog::level::warn);
}

Redirect::Redirect(Listener listener) : previous(ExchangeListener(std::move(listener))) {}

// Puts back the listener that this one displaced, so nested redirects must end in reverse order.
Redirect::~Redirect() {
    ExchangeListener(std::move(previous));
}

}  // namespace engine::Log
