#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Helpers::TimeHelper {

// Such as "01:02:05.500". None unless the seconds are shown, and none for hours without minutes.
std::optional<std::string> FloatToTimeString(float t, bool displayHours, bool displayMinutes, bool displaySeconds,
                                             bool displayMilliseconds);

// Seconds from "hh:mm:ss:SSS". A part that is no number counts as 0; any other shape throws.
float TimeStringToFloat(std::string_view text);

}  // namespace Tolva::Helpers::TimeHelper
