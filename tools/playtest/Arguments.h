#pragma once

#include <string_view>

namespace playtest {

// What is left of a script's line, taken from the front. Whatever is missing or malformed throws std::runtime_error.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }
    std::string_view Word();
    double Number(double lowest, double highest);
    // From none to a little over a day.
    double Seconds() { return Number(0, 100'000); }
    // All the remaining words, with the spaces between them.
    std::string_view Text();
    void ExpectEnd() const;

private:
    std::string_view Take(std::size_t length);

    std::string_view rest;
};

}  // namespace playtest
