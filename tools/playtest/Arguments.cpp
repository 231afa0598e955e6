/*
 * A line is used up from the front: the rest is kept trimmed at both ends, and Take alone shortens
 * it. The words are views into the caller's text, which has to outlive them.
 */
#include "playtest/Arguments.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace playtest {
namespace {

constexpr std::string_view kSpaces = " \t\r";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpaces);
    // For " a b " the first is 1 and the last is 3, which makes a length of 3.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest(Trimmed(line)) {}

std::string_view Arguments::Word() {
    // On the last word no space is found, and the resulting npos makes Take hand out all that is
    // left.
    return Take(rest.find_first_of(kSpaces));
}

double Arguments::Number(double lowest, double highest) {
    const std::string_view word = Word();
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word has to be a number, so 5x is refused. The range is tested in the negative
    // because NaN fails every comparison and is refused that way.
    if (error != std::errc() || end != word.end() || !(number >= lowest && number <= highest)) {
        throw std::runtime_error(fmt::format("expected a number from {} to {}, not {}", lowest, highest, word));
    }
    return number;
}

std::string_view Arguments::Text() {
    return Take(rest.size());
}

void Arguments::ExpectEnd() const {
    if (!rest.empty()) {
        throw std::runtime_error(fmt::format("did not expect {}", rest));
    }
}

std::string_view Arguments::Take(std::size_t length) {
    if (rest.empty()) {
        throw std::runtime_error("an argument is missing");
    }
    const std::string_view taken = rest.substr(0, length);
    // Trimming again lets the next word start at the front, however many spaces came between.
    rest = Trimmed(rest.substr(taken.size()));
    return taken;
}

}  // namespace playtest
