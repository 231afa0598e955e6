/*
 * Converts between seconds and clock text, in both directions. The written form has a point before
 * the milliseconds and the read form has a colon, so a written text can't be read back as it is.
 */
#include "library/text/TimeHelper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/math/Math.h"
#include "template/save/ValueText.h"

namespace Tolva::Helpers::TimeHelper {
namespace {

// Takes the text up to the next colon off the front. Blanks around the number and a plus sign are allowed.
float TakeNumber(std::string_view& text) {
    const std::string_view part = text.substr(0, text.find(':'));
    // Without a colon the part is the whole rest, and one more character would pass the end; the
    // minimum prevents that.
    text.remove_prefix(std::min(part.size() + 1, text.size()));
    float number = 0;
    return FromText(part, number) ? number : 0;
}

}  // namespace

std::optional<std::string> FloatToTimeString(float t, bool displayHours, bool displayMinutes, bool displaySeconds,
                                             bool displayMilliseconds) {
    if (!displaySeconds || (displayHours && !displayMinutes)) {
        return std::nullopt;
    }
    const double length = std::abs(t);
    const int seconds = engine::SaturateToInt(length);
    // The sign is dropped when there is no whole second and milliseconds are hidden, so that zero
    // is not shown as "-00".
    std::string text = t < 0 && (seconds > 0 || displayMilliseconds) ? "-" : "";
    if (displayHours) {
        text += fmt::format("{:02}:{:02}:", seconds / 3600, seconds / 60 % 60);
    } else if (displayMinutes) {
        // Without hours the minutes are not wrapped: 3725 seconds give "62:05".
        text += fmt::format("{:02}:", seconds / 60);
    }
    text += fmt::format("{:02}", seconds % 60);
    if (displayMilliseconds) {
        // A fraction of 0.9996 rounds to 1000, which would take four digits, so 999 is the limit.
        text += fmt::format(".{:03}", std::min(engine::SaturateToInt(std::round((length - seconds) * 1000)), 999));
    }
    return text;
}

float TimeStringToFloat(std::string_view text) {
    if (text.size() != 12 || std::ranges::count(text, ':') < 3) {
        throw std::invalid_argument(
            "The time in the TimeStringToFloat method must be specified using a hh:mm:ss:SSS syntax");
    }
    const float hours = TakeNumber(text);
    const float minutes = TakeNumber(text);
    const float seconds = TakeNumber(text);
    // Each call eats from the front of `text`, so the parts are taken in separate statements; the
    // operands of one sum have no fixed order. "01:02:05:500" gives 3600 + 120 + 5 + 0.5 = 3725.5.
    return hours * 3600 + minutes * 60 + seconds + TakeNumber(text) / 1000;
}

}  // namespace Tolva::Helpers::TimeHelper
