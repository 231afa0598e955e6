// What the builders of a stage's features share. The objects exist before any of those builders runs.
#pragma once

#include <string>

#include "engine/core/Component.h"

inline constexpr int kStageCount = 6;
inline constexpr int kBonusStageCount = 4;

struct StageContext {
    // The key of the stage's save data; bonus stages follow the last stage.
    int index;
    // Always active. A singleton goes on a child of its own, since a duplicate takes its whole object with it.
    engine::SceneObject& managers;
    // The canvas and its layers, back to front. Each layer covers the screen and is always active.
    engine::SceneObject& canvas;
    engine::SceneObject& hud;
    engine::SceneObject& sheets;
    engine::SceneObject& popUps;
    engine::SceneObject& overlays;

    bool IsBonus() const { return index >= kStageCount; }

    template <class Manager>
    Manager& AddManager(std::string name) const {
        return managers.AddChild(std::move(name)).AddComponent<Manager>();
    }
};
