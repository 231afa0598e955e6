#include "playtest/Inspector.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include <fmt/ranges.h>
#include <malloc.h>
#include <unistd.h>

#include "economy/bonus/BonusStageButtonManager.h"
#include "economy/bonus/BonusStageTimer.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "offers/bundles/BundlePopUpTimer.h"
#include "offers/cycle/RewardedTimer.h"
#include "playfield/balls/Ball.h"
#include "playfield/balls/BallsManager.h"
#include "playfield/merge/BallMergeController.h"
#include "scenes/stage/StageContext.h"
#include "template/GameManager.h"
#include "template/audio/player/AudioManager.h"
#include "template/flow/SceneController.h"
#include "template/save/SaveManager.h"
#include "ui/widgets/UICountDownController.h"

using namespace engine;

namespace playtest {
namespace {

// The address sanitizer sets freed memory aside for a while and shadows all of it, so that the process holds several
// times what the game does.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
// Well above what the fullest game needs, so that only a leak gets there. The memory is the most ever held, and counts
// a software graphics driver's, which comes and goes by tens of MiB with the picture that it draws.
constexpr Footprint kCeiling{.objects = 16'000,
                             .heapBytes = std::size_t{288} << 20U,
                             .saveBytes = 120'000,
                             .residentBytes = std::size_t{kSanitized ? 2048 : 384} << 20U};
constexpr double kSecondsBetweenReadings = 360;
constexpr double kMebibyte = 1 << 20U;
// A larger balance is too coarse a number to show a few small bounces.
constexpr float kFinelyCountedMoney = 1e6;

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> fault, Args&&... arguments) {
    if (!holds) {
        throw std::runtime_error(fmt::format(fault, std::forward<Args>(arguments)...));
    }
}

std::vector<int> SavedBoard(int stage) {
    std::vector<int> levels = SaveManager::Instance()->GetBallDatalist(stage).value_or(std::vector<int>{});
    std::ranges::sort(levels);
    return levels;
}

void CheckBoard(const BallsManager& balls) {
    const std::vector<int> saved = SavedBoard(SceneController::CurrentStage());
    // The save is ahead of a merge under way, and a stage's opening balls are stored only with the first change.
    if (saved.empty() || !balls.ballMergeController->ballsToMerge.empty()) {
        return;
    }
    std::vector<int> shown;
    for (const Ref<Ball>& ball : balls.activeBalls) {
        Require(ball->IsRunning(), "a ball of the chain is not on the board");
        shown.push_back(ball->ballLevel);
    }
    std::ranges::sort(shown);
    Require(shown == saved, "the board holds {} and the save {}", shown, saved);
}

void CheckSettled(const BallsManager& balls) {
    Require(!balls.ballMergeController->animating, "a merge never ends");
    const auto inPlay = std::ranges::count_if(FindAll<Ball>(), [](const Ref<Ball>& ball) { return ball->save; });
    Require(inPlay == balls.BallCount(), "{} balls are in play and {} in the chain", inPlay, balls.BallCount());
    std::set<int> couples;
    for (const Ref<Ball>& ball : balls.activeBalls) {
        Require(couples.insert(ball->Index()).second, "two balls share couple {}", ball->Index());
    }
}

void CheckSound() {
    if (const auto audio = FindFirst<Tolva::Audio::AudioManager>()) {
        const bool heard = std::ranges::any_of(FindAll<AudioListener>(), &AudioListener::IsRunning);
        Require(heard != audio->mute, "the sound is {} against the player's setting", heard ? "on" : "off");
    }
}

template <class Clock>
void CheckClock(std::string_view name, bool Clock::*switchedOn) {
    if (const auto clock = Clock::Instance()) {
        Require(*clock.*switchedOn && clock->IsRunning(), "the {} clock stays stopped", name);
    }
}

std::size_t CountObjects(std::span<SceneObject* const> objects) {
    std::size_t count = objects.size();
    for (const SceneObject* object : objects) {
        count += CountObjects(object->Children());
    }
    return count;
}

// What the process holds in memory, with the graphics driver's share.
std::size_t ResidentBytes() {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The most that the process has ever held at once. A drawing or a restart can take tens of MiB for a moment and give
// them back before the next reading, so the readings alone would miss the real peak.
std::size_t HighestResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stoull(line.substr(line.find(':') + 1)) << 10U;
        }
    }
    throw std::runtime_error("/proc/self/status tells no high-water mark");
}

std::size_t HeapBytes() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

std::size_t SaveBytes() {
    return Preferences::GetString("save_current").size();
}

}  // namespace

// A full game's save still gains a few hundred bytes an hour, as upgrade levels get longer and patterns are found.
Inspector::Inspector()
    : saveTrend("the save", "bytes", {.least = 4000}),
      residentTrend("the memory in use", "MiB", {.least = 4}),
      heapTrend("the heap", "MiB", {.least = 4}) {}

void Inspector::CheckAlways() const {
    Require(complaint.empty(), "the log says: {}", complaint);
    if (const auto save = SaveManager::Instance()) {
        Require(std::isfinite(save->GetMoney()) && save->GetMoney() >= 0, "the money is {}", save->GetMoney());
        Require(save->GetTicketCount() >= 0, "there are {} tickets", save->GetTicketCount());
    }
    if (const auto balls = BallsManager::Instance(); balls && balls->BallCount() > 0) {
        CheckBoard(*balls);
    }
}

void Inspector::CheckAtRest() {
    Require(Time::Scale() == 1, "game time runs at {}", Time::Scale());
    if (const auto balls = BallsManager::Instance()) {
        CheckSettled(*balls);
    }
    CheckSound();
    CheckClock("offer", &RewardedTimer::showRewarded);
    CheckClock("bundle", &BundlePopUpTimer::showBundle);
    // The bonus clock rests for as long as a declined offer waits in its mini button.
    if (const auto mini = FindFirst<BonusStageButtonManager>(); mini && !mini->CountDownController().countDown) {
        CheckClock("bonus", &BonusStageTimer::showBonus);
    }
}

void Inspector::CheckGrowth() {
    const auto watch = [this](std::string_view what, std::size_t Footprint::*figure, std::size_t now) {
        peak.*figure = std::max(peak.*figure, now);
        Require(now <= kCeiling.*figure, "{} grown to {}", what, now);
    };
    watch("the scene's objects have", &Footprint::objects, CountObjects(RootObjects()));
    watch("the heap has", &Footprint::heapBytes, HeapBytes());
    watch("the save has", &Footprint::saveBytes, SaveBytes());
    watch("the memory at its highest has", &Footprint::residentBytes, HighestResidentBytes());
}

void Inspector::FollowTrends(double secondsPlayed) {
    if (secondsPlayed < nextReading) {
        return;
    }
    nextReading = (std::floor(secondsPlayed / kSecondsBetweenReadings) + 1) * kSecondsBetweenReadings;
    const double hours = secondsPlayed / 3600;
    saveTrend.Add(hours, static_cast<double>(SaveBytes()));
    residentTrend.Add(hours, static_cast<double>(ResidentBytes()) / kMebibyte);
    heapTrend.Add(hours, static_cast<double>(HeapBytes()) / kMebibyte);
}

std::optional<Belongings> Inspector::TakeStock() {
    const auto game = GameManager::Instance();
    if (!game || game->State() != GameState::Play) {
        return std::nullopt;
    }
    const auto save = SaveManager::Instance();
    Belongings stock{.money = save->GetMoney(), .tickets = save->GetTicketCount()};
    for (int stage = 0; stage < kStageCount; ++stage) {
        stock.boards.push_back(SavedBoard(stage));
    }
    return stock;
}

void Inspector::CheckKept(const Belongings& before) {
    const Belongings now = TakeStock().value_or(Belongings{});
    Require(now.money >= before.money, "the money fell from {} to {}", before.money, now.money);
    Require(now.tickets == before.tickets, "{} tickets became {}", before.tickets, now.tickets);
    Require(now.boards == before.boards, "the boards {} became {}", before.boards, now.boards);
}

void Inspector::CheckEarned(const Belongings& before) {
    if (BallsManager::Instance() && before.money < kFinelyCountedMoney) {
        Require(SaveManager::Instance()->GetMoney() > before.money, "the balls earn nothing");
    }
}

void Inspector::Hear(Log::Level level, std::string_view line) {
    if (level != Log::Level::Info && complaint.empty()) {
        complaint = line;
    }
}

}  // namespace playtest
