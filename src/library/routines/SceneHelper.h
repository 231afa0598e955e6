#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"

namespace Tolva::Helpers::SceneHelper {

// The engine holds one scene at a time, and none before the first has loaded.
std::vector<std::string> GetLoadedScenes();
// In build order, without folders or extensions.
std::vector<std::string> GetScenesInBuild();
bool SceneInBuild(std::string_view name);

// Already running on the CoroutineHelper. Counts real seconds.
engine::RoutineHandle LoadSceneWithDelayRTCo(std::string name, float seconds);
// For the caller to start. Counts game time.
engine::Routine LoadSceneWithDelayCo(std::string name, float seconds);

}  // namespace Tolva::Helpers::SceneHelper
