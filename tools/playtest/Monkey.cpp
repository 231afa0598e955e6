/*
 * Plays the game at random from a seed and stops at the first thing that breaks a rule. Play draws
 * one weighted move after another, and after each the Inspector checks what must hold at any time.
 * Now and then, and once at the end, CheckUp closes whatever is open and makes the stricter checks
 * that need a game at rest. The moves share one random generator, a second finger that may stay
 * down from one move to the next, and a trail of notes that is added to the message of a fault. A
 * play without faults ends in one line of JSON.
 */
#include "playtest/Monkey.h"

#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <random>
#include <ranges>
#include <set>
#include <sstream>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/canvas/Canvases.h"
#include "engine/canvas/Joystick.h"
#include "engine/core/EnumNames.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "platform/gl/GlRenderer.h"
#include "playtest/Bot.h"
#include "playtest/Driver.h"
#include "playtest/Inspector.h"

using namespace engine;

namespace playtest {
namespace {

// The Driver taps and drags with finger 0, so a control held by this one stays held while other
// moves go on.
constexpr int kSecondFinger = 1;
constexpr std::size_t kFamilyLetters = 4;
constexpr std::size_t kMovesTold = 30;
// Longer than any pause between two panels of which one leads to the other.
constexpr double kQuietSeconds = 4;
// In seconds of game time. It limits both the closing of panels and the wait for a save to load
// after a restart.
constexpr double kLongestWayBack = 90;
// Zero stands twice, so two starts in ten come with no time away. 0.02 is 72 seconds, and the
// negative ones turn the clock back, by up to 400 days.
constexpr std::array<double, 10> kHoursAway{0, 0, 0.02, 0.5, 9, 25, 24 * 400, -0.5, -30, -24 * 400};
constexpr std::array<glm::ivec2, 4> kScreens{{{540, 960}, {450, 1050}, {768, 1024}, {1280, 720}}};

class Monkey {
public:
    // With the Driver's fixed step, the same seed gives the same moves.
    explicit Monkey(Driver& driver) : driver(driver), generator(driver.GetSettings().seed) {}

    // A move is never cut short, so play can run past the end by the length of the last one. Only
    // a std::runtime_error gets the trail added; a std::logic_error, such as the Driver throws
    // when no game is running, passes through as it is.
    void Play(double seconds) {
        const double end = driver.SecondsPlayed() + seconds;
        try {
            while (driver.SecondsPlayed() < end) {
                (this->*ChooseMove())();
                inspector.CheckAlways();
                inspector.FollowTrends(driver.SecondsPlayed());
                scenes.emplace(Scenes::ActiveName());
            }
            // Even a play too short to have drawn this move is checked at rest once.
            CheckUp();
        } catch (const std::runtime_error& fault) {
            throw std::runtime_error(fmt::format("{}\nafter\n{}", fault.what(), fmt::join(trail, "\n")));
        }
    }

    nlohmann::ordered_json Report() const {
        const Footprint& peak = inspector.Peak();
        const auto tell = [](const Trend& trend) {
            // Rounded to whole numbers, while the rate keeps one decimal: 12.34 an hour becomes
            // 12.3.
            std::vector<long> floors(trend.Floors().size());
            std::ranges::transform(trend.Floors(), floors.begin(), [](double floor) { return std::lround(floor); });
            return nlohmann::ordered_json{{"perHour", std::round(trend.PerHour() * 10) / 10}, {"floors", floors}};
        };
        return {{"restarts", restarts},
                {"objects", peak.objects},
                {"heapMiB", peak.heapBytes >> 20U},
                {"residentMiB", peak.residentBytes >> 20U},
                {"saveBytes", peak.saveBytes},
                {"trends",
                 {{"saveBytes", tell(inspector.SaveTrend())},
                  {"residentMiB", tell(inspector.ResidentTrend())},
                  {"heapMiB", tell(inspector.HeapTrend())}}},
                {"scenes", scenes},
                {"presses", presses}};
    }

private:
    using Move = void (Monkey::*)();

    Move ChooseMove() {
        constexpr std::pair<int, Move> kMoves[] = {
            {900, &Monkey::TapControl}, {100, &Monkey::TapTwice},     {150, &Monkey::TapTwoControls},
            {40, &Monkey::TapAnywhere}, {60, &Monkey::HoldOrLetGo},   {160, &Monkey::Drag},
            {20, &Monkey::TurnWheel},   {100, &Monkey::PressKey},     {300, &Monkey::Hesitate},
            {60, &Monkey::Watch},       {20, &Monkey::Stutter},       {10, &Monkey::LookAway},
            {6, &Monkey::Resize},       {20, &Monkey::ChangeNetwork}, {4, &Monkey::BuyEagerly},
            {2, &Monkey::WalkOff},      {30, &Monkey::CheckUp},       {12, &Monkey::WaitForPopUp},
            {3, &Monkey::ChangeMood},   {8, &Monkey::Restart},        {3, &Monkey::Crash}};
        Move chosen = nullptr;
        // Picks by weight in one pass. Each row replaces the choice with a chance of its weight
        // over the total so far: the first always (900 of 900), the second with 100 of 1000, and
        // so on, which leaves every row its weight's share of the full 2008. Since the first row
        // is always taken, the result is never null. Every row draws a number, so adding, removing
        // or reordering rows changes what a seed plays.
        int total = 0;
        for (const auto& [weight, move] : kMoves) {
            total += weight;
            chosen = Below(total) < weight ? move : chosen;
        }
        return chosen;
    }

    void TapControl() { driver.TapAt(AimAtControl("tap")); }

    // The second tap goes to the same pixel 0 to 11 frames later, whatever the first one has
    // opened or closed there.
    void TapTwice() {
        const Vector2 point = AimAtControl("tap twice");
        driver.TapAt(point);
        driver.Step(Below(12));
        driver.TapAt(point);
    }

    // Both fingers lift in the same frame.
    void TapTwoControls() {
        // The second finger may still be holding a control, and is needed here.
        LetGo();
        const Vector2 first = AimAtControl("tap with one finger");
        const Vector2 second = AimAtControl("and with another");
        auto& input = Shared<InputState>();
        input.Press(kSecondFinger, second);
        input.Release(kSecondFinger, second);
        input.Press(0, first);
        input.Release(0, first);
        // The presses and releases above all came without a frame between them, so the game meets
        // them together now.
        driver.Step(2);
    }

    void TapAnywhere() { driver.TapAt(AimAnywhere("tap")); }

    // One call puts the finger down and a later one lifts it, with any number of other moves
    // between.
    void HoldOrLetGo() {
        if (held) {
            LetGo();
        } else {
            held = AimAtControl("hold");
            Shared<InputState>().Press(kSecondFinger, *held);
            driver.Step();
        }
    }

    void LetGo() {
        if (held) {
            Note("let go");
            // The exchange empties held as it reads the point, so that the same finger is not
            // released twice.
            Shared<InputState>().Release(kSecondFinger, *std::exchange(held, std::nullopt));
            driver.Step();
        }
    }

    void Drag() {
        const Vector2 from = Below(2) == 0 ? AimAtControl("drag from") : AimAnywhere("drag from");
        const Vector2 to = AimAnywhere("to");
        driver.Drag(from, to, UpTo(1.5));
    }

    void TurnWheel() {
        const Vector2 point = AimAnywhere("turn the wheel");
        // From -10 to 10, including a turn of 0.
        Shared<InputState>().TurnWheel(static_cast<float>(Below(21) - 10), point);
        driver.Step();
    }

    void PressKey() {
        const auto& key = AnyOf(kEnumMembers<Key>);
        Note("key {}", key.name);
        driver.PressKey(key.value, UpTo(0.8));
    }

    void Hesitate() { driver.Wait(UpTo(0.8)); }
    // Long enough for an advertisement to pay.
    void Watch() { driver.Wait(3 + UpTo(3)); }

    void WalkOff() {
        Note("walk off");
        driver.Wait(UpTo(200));
    }

    // CheckUp first clears the screen, so that the loop, which ends as soon as the play area
    // cannot be tapped, stops at something new. It gives up after at most 200 seconds, though a
    // stroll can overrun that.
    void WaitForPopUp() {
        CheckUp();
        const bool walks = static_cast<bool>(FindFirst<Joystick>());
        for (const double end = driver.SecondsPlayed() + UpTo(200); driver.SecondsPlayed() < end && CanPlay();) {
            if (walks) {
                Stroll();
            }
            driver.Wait(0.25);
        }
    }

    // A few steps and a rest, which is how the yard's pads are used.
    void Stroll() {
        Drag();
        Hesitate();
        TapControl();
    }

    void Stutter() {
        Note("slow frames");
        // Runs one to four frames. They go straight to the application, so neither the Driver's
        // clock nor its count of seconds played moves.
        for (int frames = Below(4); frames >= 0; --frames) {
            driver.App().Frame(Time::kLongestFrame);
        }
    }

    void LookAway() {
        Note("look away");
        // Forgotten without a release, so a later LetGo does nothing for this finger.
        held.reset();
        driver.App().SetFocus(false);
        driver.Wait(UpTo(2));
        driver.App().SetFocus(true);
    }

    void Resize() {
        const glm::ivec2 size = AnyOf(kScreens);
        Note("resize to {}x{}", size.x, size.y);
        driver.App().Resize(size);
        driver.Step();
    }

    void ChangeNetwork() {
        bool& online = driver.System().online;
        // An unreachable network always comes back, while a reachable one is lost one time in
        // four.
        online = !online || Below(4) > 0;
        Note("network {}", online ? "on" : "off");
    }

    void BuyEagerly() {
        Note("buy eagerly");
        driver.System().online = true;
        std::ostringstream pace;
        // The pace is thrown away, because the output is to hold only the monkey's own report.
        RunBot(driver, BotKind::Eager, UpTo(90), pace);
    }

    void Restart() {
        // Restarts and crashes share a mood of their own, so there are stretches of play with
        // neither.
        if (Shuns("Quit")) {
            return;
        }
        const std::optional<Belongings> before = Inspector::TakeStock();
        driver.Quit();
        StartAgain("restart");
        if (before) {
            // Compares on the first frame that has the save loaded, before any further move can
            // spend something. If none comes in time, CheckKept compares against empty belongings.
            for (const double end = driver.SecondsPlayed() + kLongestWayBack;
                 !Inspector::TakeStock() && driver.SecondsPlayed() < end;) {
                driver.Step();
            }
            Inspector::CheckKept(*before);
        }
    }

    void Crash() {
        if (Shuns("Quit")) {
            return;
        }
        // Nothing is compared afterwards, since a crash gives the game no chance to save.
        driver.Crash();
        StartAgain("crash");
    }

    void StartAgain(std::string_view reason) {
        const double hours = AnyOf(kHoursAway);
        // The clock moves while no game runs, so the new one finds the time already passed when it
        // starts.
        driver.Clock().Advance(std::chrono::duration<double, std::ratio<3600>>(hours));
        driver.Start();
        Note("{}, {} hours away", reason, hours);
        // That finger was pressed in the game that has ended, and must not be released in this
        // one.
        held.reset();
        ++restarts;
    }

    // The order matters. The finger is lifted and the network restored because CheckAtRest expects
    // a game that nothing disturbs, and the picture is drawn so that the memory read by
    // CheckGrowth includes drawing. Stock is taken before the way back, whose quiet seconds give
    // the balls time to earn without anything being bought.
    void CheckUp() {
        Note("find the way back");
        LetGo();
        driver.Draw();
        driver.System().online = true;
        driver.Step();
        const std::optional<Belongings> before = Inspector::TakeStock();
        FindWayBack();
        inspector.CheckAlways();
        Inspector::CheckAtRest();
        inspector.CheckGrowth();
        if (before) {
            Inspector::CheckEarned(*before);
        }
    }

    // Returns after four seconds in a row in which play was possible and no way out was on offer.
    // Started at 100, with a panel closed at 101.5, it lasts until 105.5. If something still
    // disturbs it after 190, that is a dead end.
    void FindWayBack() {
        const double start = driver.SecondsPlayed();
        for (double disturbed = start; driver.SecondsPlayed() < disturbed + kQuietSeconds;) {
            if (disturbed > start + kLongestWayBack) {
                throw std::runtime_error(fmt::format("a dead end, showing {}", Canvases::VisibleTexts()));
            }
            driver.Wait(0.25);
            const std::vector<ReachableControl> controls = Canvases::ReachableControls();
            const auto wayOut = std::ranges::find_if(controls, [](const ReachableControl& control) {
                return control.interactable && IsWayOut(control.object->name);
            });
            if (wayOut != controls.end()) {
                Note("leave by {}", wayOut->object->name);
                driver.TapAt(wayOut->point);
            } else if (CanPlay()) {
                // Skips the line that restarts the count, so only time spent ready to play adds
                // up.
                continue;
            }
            disturbed = driver.SecondsPlayed();
        }
    }

    // The workbench is all controls, and has no play area to go back to.
    bool CanPlay() const { return driver.CanTap("PlayArea") || Scenes::ActiveName() == "Workbench"; }

    // Each family is judged anew when it is next met.
    void ChangeMood() { shunned.clear(); }

    // A mood leaves whole families of controls alone, such as all whose names begin with "Shop". A monkey that pressed
    // everything would never run out of tickets, nor stay on a stage until its offers come.
    bool Shuns(const std::string& name) {
        const auto [family, isNew] = shunned.try_emplace(name.substr(0, kFamilyLetters));
        if (isNew) {
            // Half of the families are left alone. The answer is kept, so a family stays shunned
            // or allowed until the mood changes.
            family->second = Below(2) == 0;
        }
        // Ways out are exempt, or a shunned family could shut the monkey inside its own panel.
        return family->second && !IsWayOut(name);
    }

    // The less used of two controls, so that what is seldom on the screen gets its turn.
    Vector2 AimAtControl(std::string_view verb) {
        std::vector<ReachableControl> controls;
        std::ranges::copy_if(Canvases::ReachableControls(), std::back_inserter(controls),
                             [this](const ReachableControl& control) { return !Shuns(control.object->name); });
        if (controls.empty()) {
            return AimAnywhere(verb);
        }
        const ReachableControl& one = AnyOf(controls);
        const ReachableControl& other = AnyOf(controls);
        // With 5 presses against 2 the second is taken, and on a tie the first. Looking a name up
        // also enters it with 0, so the report also lists controls that were considered but never
        // pressed.
        const ReachableControl& chosen = presses[other.object->name] < presses[one.object->name] ? other : one;
        // A control that does not answer is still touched, but not counted.
        presses[chosen.object->name] += chosen.interactable ? 1 : 0;
        Note("{} {}", verb, chosen.object->name);
        return chosen.point;
    }

    Vector2 AimAnywhere(std::string_view verb) {
        // Drawn in separate statements, so that x takes the first number with every compiler.
        const double x = UpTo(1);
        const double y = UpTo(1);
        const Vector2 pixel = Vector2(x, y) * Screen::Size();
        const SceneObject* const control = Canvases::ControlAt(pixel);
        // Told from the top, as scripts count, so that the point can be used in a drag command.
        Note("{} {:.2f} {:.2f} ({})", verb, x, 1 - y, control != nullptr ? control->name : "nothing");
        return pixel;
    }

    // A line holds the seconds played, the scene and the move. Most moves are noted before they
    // touch anything, so the last line usually names the one that failed.
    template <class... Args>
    void Note(fmt::format_string<Args...> move, Args&&... arguments) {
        trail.push_back(fmt::format("{:9.2f} {}: {}", driver.SecondsPlayed(), Scenes::ActiveName(),
                                    fmt::format(move, std::forward<Args>(arguments)...)));
        if (trail.size() > kMovesTold) {
            trail.pop_front();
        }
    }

    // The standard distributions differ between libraries, and a seed must mean the same everywhere.
    int Below(int count) { return static_cast<int>(generator() % static_cast<unsigned>(count)); }
    // Both ends can come up: 0 and most itself.
    double UpTo(double most) { return most * static_cast<double>(generator()) / std::mt19937::max(); }

    template <class Items>
    const Items::value_type& AnyOf(const Items& items) {
        // The items must not be empty, as Below(0) would divide by zero, and they must outlive the
        // reference that is returned.
        return items[Below(static_cast<int>(items.size()))];
    }

    Driver& driver;
    // The one source of chance, so an extra draw anywhere shifts all that follow.
    std::mt19937 generator;
    Inspector inspector;
    // Where the second finger is down, or empty while it is up.
    std::optional<Vector2> held;
    std::deque<std::string> trail;
    std::set<std::string> scenes;
    std::map<std::string, int> presses;
    // By the first letters of a name: true to leave the family alone, false once it has been
    // allowed.
    std::map<std::string, bool> shunned;
    int restarts = 0;
};

}  // namespace

// A fault leaves as an exception from Play, so the report is printed only for a play that passed
// every check.
void RunMonkey(Driver& driver, double seconds, std::ostream& output) {
    Monkey monkey(driver);
    monkey.Play(seconds);
    output << monkey.Report().dump() << '\n';
}

}  // namespace playtest
