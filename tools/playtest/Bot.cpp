/*
 * A bot plays the game through the driver by tapping reachable controls by name, and writes one
 * line of JSON for each stage it leaves and for the one it ends on. Time is split into turns, and
 * the frames left over in a turn are simply stepped. The frame count is the bot's only clock, so
 * everything that advances the game has to add to it.
 */
#include "playtest/Bot.h"

#include <array>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/canvas/Canvases.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "playtest/Driver.h"

using namespace engine;

namespace playtest {
namespace {

constexpr int kTapsPerSecond = 3;
// In order of preference: a turn buys the first of these that can be tapped, and only that one.
constexpr std::array<std::string_view, 4> kPurchases{"MergeButton", "BallCard", "IncomeCard", "SpeedCard"};

// What happened on one stage, in seconds since the bot came there.
struct Pace {
    std::string scene;
    double arrival = 0;
    int purchases = 0;
    std::optional<double> firstPurchase;
    std::optional<double> firstMerge;
    double lastPurchase = 0;
    double longestWait = 0;
};

class Bot {
public:
    Bot(Driver& driver, BotKind kind, std::ostream& output) : driver(driver), kind(kind), output(output) {}

    void Play(double seconds) {
        const double end = std::round(seconds * driver.GetSettings().fps);
        // At 60 frames a second a turn is 20 frames. The lower limit of 1 keeps the loop moving
        // when there are fewer than 3 frames a second.
        const int turn = std::max(driver.GetSettings().fps / kTapsPerSecond, 1);
        while (frames < end) {
            // Fixed before the turn is taken, so the frames that its taps use are part of the turn
            // and not added to it.
            const std::int64_t next = frames + turn;
            TakeTurn();
            while (frames < next && frames < end) {
                driver.Step();
                ++frames;
            }
        }
        ReportPace();
    }

private:
    void TakeTurn() {
        controls = Canvases::ReachableControls();
        // Comes first and for every kind of bot, the idle one too, as an open panel may cover the
        // rest.
        if (TapIf(IsWayOut)) {
            return;
        }
        // The order matters: an idle bot stops here, a tap on the next stage ends the turn, and
        // without a play area to tap nothing is bought.
        if (kind == BotKind::Idle || Tap("NextStage") || !Tap("PlayArea")) {
            return;
        }
        // A new scene is noticed at the first tap on its play area, and its clock starts then. The
        // first time there is no pace yet, and ReportPace writes nothing.
        if (pace.scene != Scenes::ActiveName()) {
            ReportPace();
            pace = {.scene = std::string(Scenes::ActiveName()), .arrival = Now()};
        }
        // The tap has let two frames pass, in which a pop-up may have opened.
        controls = Canvases::ReachableControls();
        for (const std::string_view name : kPurchases) {
            if (Tap(name)) {
                CountPurchase(name == "MergeButton");
                return;
            }
        }
    }

    // Taps the last control in the list that can be used and whose name passes the test, and tells
    // whether there was one. It reads the list as last fetched, so the list has to be fetched
    // again once frames have passed.
    template <class Test>
    bool TapIf(Test wanted) {
        const auto found = std::find_if(controls.rbegin(), controls.rend(), [&](const ReachableControl& control) {
            return control.interactable && wanted(control.object->name);
        });
        if (found == controls.rend()) {
            return false;
        }
        driver.TapAt(found->point);
        // The driver's tap steps two frames by itself. Left out, Now would fall behind the game.
        frames += 2;
        return true;
    }

    bool Tap(std::string_view wanted) {
        return TapIf([wanted](std::string_view name) { return name == wanted; });
    }

    void CountPurchase(bool merge) {
        const double now = Now() - pace.arrival;
        ++pace.purchases;
        // Keeps the time that is already there, so only the first purchase sets it.
        pace.firstPurchase = pace.firstPurchase.value_or(now);
        if (merge) {
            pace.firstMerge = pace.firstMerge.value_or(now);
        }
        // The last purchase starts at 0, so the first wait runs from the arrival. Purchases at 10,
        // 15 and 40 seconds give waits of 10, 5 and 25.
        pace.longestWait = std::max(pace.longestWait, now - pace.lastPurchase);
        pace.lastPurchase = now;
    }

    void ReportPace() const {
        if (pace.scene.empty()) {
            return;
        }
        // Rounds to whole seconds, and a time that never came is written as null.
        const auto whole = [](std::optional<double> seconds) {
            return seconds ? nlohmann::ordered_json(std::lround(*seconds)) : nullptr;
        };
        const double stay = Now() - pace.arrival;
        // The time since the last purchase counts as a wait too: after a stay of 100 seconds with
        // the last purchase at 40, the longest wait is at least 60. The ordered JSON keeps the
        // keys as they are listed here.
        const nlohmann::ordered_json line{{"scene", pace.scene},
                                          {"arrival", whole(pace.arrival)},
                                          {"stay", whole(stay)},
                                          {"purchases", pace.purchases},
                                          {"firstPurchase", whole(pace.firstPurchase)},
                                          {"firstMerge", whole(pace.firstMerge)},
                                          {"longestWait", whole(std::max(pace.longestWait, stay - pace.lastPurchase))}};
        output << line.dump() << '\n';
    }

    double Now() const { return static_cast<double>(frames) / driver.GetSettings().fps; }

    // The driver and the output are only referred to and have to outlive the bot.
    Driver& driver;
    BotKind kind;
    std::ostream& output;
    std::int64_t frames = 0;
    std::vector<ReachableControl> controls;
    Pace pace;
};

}  // namespace

// Goes by the end of the name alone: ShopClose and RateUsDecline are ways out, a name that merely
// contains Close is not.
bool IsWayOut(std::string_view name) {
    return name.ends_with("Close") || name.ends_with("Decline");
}

void RunBot(Driver& driver, BotKind kind, double seconds, std::ostream& output) {
    Bot(driver, kind, output).Play(seconds);
}

}  // namespace playtest
