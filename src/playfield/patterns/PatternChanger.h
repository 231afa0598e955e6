// Lets the patterns of the present tier take turns, gliding from each to the next. A pattern that is shown is announced
// and unlocked. A tier without patterns leaves the figure as it is.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "playfield/patterns/PatternInfo.h"
#include "template/Singleton.h"

class BallsManager;

class PatternChanger : public Tolva::Singleton<PatternChanger> {
public:
    engine::Ref<BallsManager> ballsManager;
    PatternData patternData;
    // In rising ball count.
    std::vector<PatternLevelInfo> levelInfos;
    // Read by every ball in every frame.
    float currentConstant = 1;
    // A glide takes a quarter of this for each unit that the constant moves, or just this with `useExactTime`.
    float changeTime = 3;
    bool useExactTime = false;
    float timer = 0;
    float changePatternTime = 15;
    // The patterns are taking turns.
    bool changePattern = false;
    // One cycle for all ball counts, in place of the tiers.
    bool useAllType = false;
    PatternLevelInfo allPatternLevelInfo;
    // The keys P and O step through that cycle.
    bool creativeMode = false;
    PatternType currentPatternType = PatternType::Default;

    // The place in the cycle, which is saved for each stage.
    static int PatternIndex();
    static void SetPatternIndex(int index);
    PatternType CurrentType() const;
    // The seconds from one change to the next.
    float TargetTime() const;
    // 1 and null for a type without data.
    float GetConstant(PatternType type) const;
    const PatternInfo* GetPatternInfo(PatternType type) const { return patternData.Find(type); }

    // Picks the tier for that many balls.
    void ControlCount(int ballCount);
    void ChangePattern(int index);
    void ChangePattern(PatternType type, float animTime);
    void ChangePattern_Creative(int index);
    void StartTimer(bool resetTimer);

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void ControlSingleCycle(int ballCount);
    void StopCycle();
    void ChangeToEntry(const std::vector<PatternType>& cycle, int index);
    void Announce(const PatternInfo& info);
    void ReadCreativeKeys();

    std::vector<PatternType> _patternSort;
    engine::Tween _currentTween;
    // A pattern has been shown in this scene.
    bool patternChanged = false;
};
