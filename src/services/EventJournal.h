// Where the local analytics, attribution and social services send their events: analytics.jsonl in the data folder, one
// JSON object to a line. When the file is full it replaces analytics.previous.jsonl, and a new one begins.
#pragma once

#include <cstddef>
#include <string_view>

#include "sdk/core/EventParameters.h"

namespace EventJournal {

inline constexpr std::size_t kLargestFile = 512 * 1024UL;

// A line that cannot be written is lost; the game never suffers for it.
void Append(std::string_view service, std::string_view user, std::string_view event,
            const Zelo::Vortan::Runtime::Core::EventParameters& parameters = {});

}  // namespace EventJournal
