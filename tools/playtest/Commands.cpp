/*
 * Turns the words of a script into actions on the running game. The table at the end pairs each
 * command's name with a function, and Commands() hands it to the caller. A function takes its
 * arguments from left to right out of Arguments, then acts through the Driver or prints what the
 * canvases and the state of play hold. A failure is reported by throwing, either here or in what
 * the function calls.
 */
#include "playtest/Commands.h"

#include <fmt/ostream.h>
#include <fmt/ranges.h>

#include "engine/canvas/Canvases.h"
#include "engine/core/EnumNames.h"
#include "engine/core/SceneObject.h"
#include "playtest/Arguments.h"
#include "playtest/Bot.h"
#include "playtest/Driver.h"
#include "playtest/Monkey.h"
#include "playtest/State.h"

using namespace engine;

namespace playtest {
namespace {

// Scripts count from the top left corner, as one reads a screenshot.
Vector2 TakePoint(Arguments& arguments) {
    // Two statements fix the order, since C++ leaves open which argument of one call is evaluated
    // first, and x must be taken before y. On a 540 by 960 screen, "0.25 0.1" becomes (0.25, 0.9)
    // and then the pixel (135, 864) from the bottom left.
    const double x = arguments.Number(0, 1);
    const double y = arguments.Number(0, 1);
    return Vector2(x, 1 - y) * Screen::Size();
}

Key KeyNamed(std::string_view name) {
    // std::tolower is undefined for a negative char, so the letters pass through unsigned char.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    std::vector<std::string_view> known;
    for (const auto& key : kEnumMembers<Key>) {
        if (std::ranges::equal(key.name, name, sameLetter)) {
            return key.value;
        }
        // Serves only the message below: once nothing has matched, it holds the name of every key.
        known.push_back(key.name);
    }
    throw std::runtime_error(fmt::format("the keys are {}", fmt::join(known, ", ")));
}

void Wait(Driver& driver, Arguments& arguments, std::ostream&) {
    driver.Wait(arguments.Seconds());
}

void Tap(Driver& driver, Arguments& arguments, std::ostream&) {
    driver.Tap(arguments.Text());
}

void Drag(Driver& driver, Arguments& arguments, std::ostream&) {
    const Vector2 from = TakePoint(arguments);
    const Vector2 to = TakePoint(arguments);
    driver.Drag(from, to, arguments.Seconds());
}

void PressKey(Driver& driver, Arguments& arguments, std::ostream&) {
    const Key key = KeyNamed(arguments.Word());
    // Without a duration this passes 0, which Driver::PressKey raises to one frame held down.
    driver.PressKey(key, arguments.IsEmpty() ? 0 : arguments.Seconds());
}

void PrintControls(Driver&, Arguments&, std::ostream& output) {
    for (const ReachableControl& control : Canvases::ReachableControls()) {
        // The reverse of TakePoint, so that a printed point can be typed into a drag. A height of
        // 864 out of 960 is 0.9 from the bottom and prints as 0.10.
        const Vector2 fraction = control.point / Screen::Size();
        fmt::print(output, "{} at {:.2f} {:.2f}{}\n", control.object->name, fraction.x, 1 - fraction.y,
                   control.interactable ? "" : " (not interactable)");
    }
}

void PrintTexts(Driver&, Arguments&, std::ostream& output) {
    for (std::string& text : Canvases::VisibleTexts()) {
        // A line break within a text would make it read as two, as each text gets one line.
        std::ranges::replace(text, '\n', ' ');
        fmt::print(output, "{}\n", text);
    }
}

void PrintState(Driver&, Arguments&, std::ostream& output) {
    fmt::print(output, "{}\n", DescribeState());
}

void Expect(Driver& driver, Arguments& arguments, std::ostream&) {
    if (!driver.Shows(arguments.Text())) {
        throw std::runtime_error(fmt::format("the visible texts are {}", Canvases::VisibleTexts()));
    }
}

void SetNetwork(Driver& driver, Arguments& arguments, std::ostream&) {
    const std::string_view word = arguments.Word();
    // Checked first, so that a misspelt word does not count as off.
    if (word != "on" && word != "off") {
        throw std::runtime_error("expected on or off");
    }
    driver.System().online = word == "on";
}

void Restart(Driver& driver, Arguments& arguments, std::ostream&) {
    driver.Restart(arguments.IsEmpty() ? 0 : arguments.Number(-1e6, 1e6));
}

void Shot(Driver& driver, Arguments& arguments, std::ostream&) {
    driver.SaveScreenshot(arguments.Text());
}

void PlayAsBot(Driver& driver, Arguments& arguments, std::ostream& output) {
    const std::string_view kind = arguments.Word();
    if (kind == "monkey") {
        RunMonkey(driver, arguments.Seconds(), output);
    } else if (kind == "eager" || kind == "idle") {
        RunBot(driver, kind == "eager" ? BotKind::Eager : BotKind::Idle, arguments.Seconds(), output);
    } else {
        throw std::runtime_error("expected eager, idle or monkey");
    }
}

// A row follows the order of Command's fields. Square brackets mark an argument that may be left
// out, which the function finds out with IsEmpty.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", "frames pass", Wait},
    {"tap", "NAME", "presses the control; fails if it is hidden, covered or not interactable", Tap},
    {"drag", "X1 Y1 X2 Y2 SECONDS", "moves a finger between two screen fractions", Drag},
    {"key", "NAME [SECONDS]", "presses a key, or holds it", PressKey},
    {"bot", "KIND SECONDS", "idle closes pop-ups; eager also buys and prints its pace; monkey does anything and checks",
     PlayAsBot},
    {"controls", "", "prints what a finger can reach", PrintControls},
    {"texts", "", "prints what can be read", PrintTexts},
    {"state", "", "prints the state of play as one line of JSON", PrintState},
    {"expect", "TEXT", "fails unless a visible text contains it", Expect},
    {"network", "on|off", "sets whether the network is reachable", SetNetwork},
    {"restart", "[HOURS]", "quits as a player would, moves the clock, and starts again", Restart},
    {"shot", "FILE.png", "takes a screenshot", Shot},
};

}  // namespace

// The table has static lifetime, so the span stays valid for the whole run.
std::span<const Command> Commands() {
    return kCommands;
}

}  // namespace playtest
