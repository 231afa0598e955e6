/*
 * Steers `currentConstant` towards the constant of one pattern after another. The ball count
 * selects a cycle in ControlCount, OnUpdate runs the clock and steps the saved index through that
 * cycle, and ChangePattern starts the glide and announces the pattern. `_patternSort` holds the
 * cycle in use and stays filled after StopCycle, which only ends the turns.
 */
#include "playfield/patterns/PatternChanger.h"

#include <ranges>

#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "offers/remote/ConstantsManager.h"
#include "playfield/balls/BallsManager.h"
#include "template/AnalyticsManager.h"
#include "template/audio/AudioManager.h"
#include "template/events/Events.h"
#include "template/save/SaveManager.h"

using namespace engine;

namespace {

// 0 in an empty cycle.
int Wrapped(int index, const std::vector<PatternType>& cycle) {
    // The saved index may come from a longer cycle: with four patterns, 5 gives 1, 4 gives 0, and
    // a negative index gives 0. The empty test also prevents a division by zero.
    return cycle.empty() ? 0 : std::max(index, 0) % static_cast<int>(cycle.size());
}

}  // namespace

int PatternChanger::PatternIndex() {
    return SaveManager::Instance()->GetPatternIndex();
}

void PatternChanger::SetPatternIndex(int index) {
    SaveManager::Instance()->SetPatternIndex(index);
}

PatternType PatternChanger::CurrentType() const {
    return _patternSort.empty() ? currentPatternType : _patternSort[Wrapped(PatternIndex(), _patternSort)];
}

float PatternChanger::TargetTime() const {
    // With 15 seconds and a constant of 2, a pattern stays for 30.
    return changePatternTime * Shared<ConstantsManager>().PatternConstant;
}

float PatternChanger::GetConstant(PatternType type) const {
    const PatternInfo* const info = GetPatternInfo(type);
    return info != nullptr ? info->constant : 1;
}

void PatternChanger::ControlCount(int ballCount) {
    if (useAllType) {
        ControlSingleCycle(ballCount);
        return;
    }
    // Searched from the top, so the highest tier reached wins: with tiers at 5, 10 and 20 balls,
    // 12 balls take the one at 10. Below the lowest tier the cycle stops.
    for (const PatternLevelInfo& tier : levelInfos | std::views::reverse) {
        if (tier.ballCount <= ballCount) {
            _patternSort = tier.patternTypes;
            StartTimer(true);
            SetPatternIndex(0);
            return;
        }
    }
    StopCycle();
}

void PatternChanger::ChangePattern(int index) {
    ChangeToEntry(_patternSort, index);
}

void PatternChanger::ChangePattern(PatternType type, float animTime) {
    // Starts from the present value, so a change in the middle of a glide does not jump.
    const float start = currentConstant;
    const float target = GetConstant(type);
    // From 1 to 3 with an `animTime` of 3, the glide takes 2 * 0.25 * 3 = 1.5 seconds, or 3 with
    // `useExactTime`.
    const float seconds = useExactTime ? animTime : std::abs(target - start) * 0.25f * animTime;
    Tolva::Template::AudioManager::Instance()->PlaySound("PatternChanged", false, true);
    // Two live tweens would both write `currentConstant`.
    _currentTween.Kill();
    _currentTween = Tweens::Value(this, start, target, seconds, [this](float value) { currentConstant = value; });
    // A type without data still glides, to 1, but is not announced or unlocked.
    if (const PatternInfo* const info = GetPatternInfo(type)) {
        Announce(*info);
    }
}

void PatternChanger::ChangePattern_Creative(int index) {
    ChangeToEntry(allPatternLevelInfo.patternTypes, index);
}

void PatternChanger::StartTimer(bool resetTimer) {
    if (resetTimer) {
        timer = 0;
    }
    changePattern = true;
}

void PatternChanger::OnEnable() {
    Listen(ballsManager->BallCountChanged, &PatternChanger::ControlCount);
}

void PatternChanger::OnStart() {
    // Applies the count that is already there, without waiting for BallCountChanged.
    ControlCount(ballsManager->BallCount());
}

void PatternChanger::OnUpdate() {
    if (creativeMode) {
        ReadCreativeKeys();
    }
    if (!changePattern) {
        return;
    }
    if (timer > TargetTime()) {
        ChangePattern(Wrapped(PatternIndex() + 1, _patternSort));
        timer = 0;
    } else {
        timer += Time::Delta();
    }
}

void PatternChanger::ControlSingleCycle(int ballCount) {
    _patternSort = allPatternLevelInfo.patternTypes;
    if (_patternSort.empty()) {
        return;
    }
    if (ballCount >= allPatternLevelInfo.ballCount) {
        // The timer and the saved index are kept, so another ball does not put off the next change
        // and a saved place is taken up again.
        StartTimer(false);
        ChangePattern(CurrentType(), changeTime);
    } else if (changePattern) {
        StopCycle();
        // StartTimer(false) will not reset the timer, so the next run would otherwise begin with
        // the old time.
        timer = 0;
    }
}

// Too few balls rest in the cycle's first pattern.
void PatternChanger::StopCycle() {
    // The flag lets this run once per stop, so further low counts do not replay the change.
    if (changePattern && !_patternSort.empty()) {
        ChangePattern(_patternSort.front(), changeTime);
        changePattern = false;
    }
}

void PatternChanger::ChangeToEntry(const std::vector<PatternType>& cycle, int index) {
    // Saved even when it lies outside the cycle, which is why readers pass it through Wrapped.
    SetPatternIndex(index);
    if (index >= 0 && index < std::ssize(cycle)) {
        ChangePattern(cycle[index], changeTime);
    } else if (!_patternSort.empty()) {
        ChangePattern(_patternSort.front(), changeTime);
    }
}

void PatternChanger::Announce(const PatternInfo& info) {
    const PatternType type = info.patternType;
    Raise<PatternChanged>(info);
    SaveManager::Instance()->UnlockPattern(type);
    // Must come before the two assignments below, since it compares with the pattern announced
    // last.
    if (!patternChanged || type != currentPatternType) {
        AnalyticsManager::Instance()->Event(fmt::format("PatternChange:{}", EnumName(type)));
    }
    if (!patternChanged) {
        SaveManager::Instance()->IncreasePatternChanged();
        patternChanged = true;
    }
    currentPatternType = type;
}

void PatternChanger::ReadCreativeKeys() {
    const std::vector<PatternType>& cycle = allPatternLevelInfo.patternTypes;
    if (Input::KeyWentDown(Key::P)) {
        ChangePattern_Creative(Wrapped(PatternIndex() + 1, cycle));
    }
    if (Input::KeyWentDown(Key::O)) {
        // O stops at the first pattern, where P wraps round. In a cycle of four, 2 gives 1, 0
        // stays 0, and a stale 9 is first cut to 4 and gives 3.
        ChangePattern_Creative(std::max(std::min(PatternIndex(), static_cast<int>(cycle.size())) - 1, 0));
    }
}
