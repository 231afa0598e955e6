/*
 * Finds a preset by its number and writes it over the first stage's balls, progress target and,
 * for some presets, upgrades. The tables must exist by then, and progressions needs at least one
 * entry, since at throws on an empty list.
 */
#include "offers/remote/FirstStagePresets.h"

#include <optional>

#include "economy/progress/InitialBallCountManager.h"
#include "economy/progress/ProgressionValues.h"
#include "economy/upgrades/UpgradeInfoManager.h"

namespace {

constexpr int kFirstStage = 0;

struct Preset {
    float version;
    LevelInitialBallsInfo balls;
    // The levels that are no news to a player who begins with such balls. Empty keeps the stage's own.
    std::vector<int> quietLevels;
    int progressTarget;
    std::optional<int> alternativeUpgrades;
};

void Apply(const Preset& preset) {
    InitialBallCountManager& balls = *InitialBallCountManager::Instance();
    balls.SetInfo(kFirstStage, preset.balls);
    if (!preset.quietLevels.empty()) {
        balls.SetInactiveBallLevels(kFirstStage, preset.quietLevels);
    }
    ProgressionValues::Instance()->progressions.at(kFirstStage) = preset.progressTarget;
    // A held 0 still counts as a value, so version 1 does replace the upgrades; only version 2,
    // with nullopt, keeps the stage's own.
    if (preset.alternativeUpgrades) {
        UpgradeInfoManager& tables = *UpgradeInfoManager::Instance();
        tables.SetUpgradeInfo(kFirstStage, tables.GetUpgradeInfo(*preset.alternativeUpgrades));
    }
}

}  // namespace

void ApplyFirstStagePreset(float version) {
    const std::vector<Preset> presets{
        {1, {1, {0}}, {}, 50, 0},
        {2, {8, {0}}, {1}, 78, std::nullopt},
        {3, {8, {0}}, {1}, 65, 2},
        {4, {8, {1}}, {1, 2}, 65, 3},
        {5, {8, {0, 0, 1, 1, 2, 2, 3, 3}}, {1, 2, 3}, 65, 4},
    };
    // The match is exact: 2 finds a preset, 2.5 finds none.
    if (const auto preset = std::ranges::find(presets, version, &Preset::version); preset != presets.end()) {
        Apply(*preset);
    }
}
