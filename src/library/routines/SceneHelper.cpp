#include "library/routines/SceneHelper.h"

#include <algorithm>

#include "engine/core/Scenes.h"
#include "library/routines/CoroutineHelper.h"
#include "library/text/StringExtensions.h"

using namespace engine;
using namespace Tolva::Extensions::StringExtensions;

namespace Tolva::Helpers::SceneHelper {

std::vector<std::string> GetLoadedScenes() {
    if (Scenes::ActiveIndex() < 0) {
        return {};
    }
    return {std::string(Scenes::ActiveName())};
}

std::vector<std::string> GetScenesInBuild() {
    std::vector<std::string> names(Scenes::Count());
    for (int index = 0; std::string & name : names) {
        name = BeforeLast(After(Scenes::NameOf(index++), "/", false), ".", false);
    }
    return names;
}

bool SceneInBuild(std::string_view name) {
    return std::ranges::count(GetScenesInBuild(), name) > 0;
}

RoutineHandle LoadSceneWithDelayRTCo(std::string name, float seconds) {
    return CoroutineHelper::DelayRealtime(
        {CoroutineHelper::Instance(), [name = std::move(name)] { Scenes::Load(name); }}, seconds);
}

Routine LoadSceneWithDelayCo(std::string name, float seconds) {
    co_await WaitForSeconds(seconds);
    Scenes::Load(name);
}

}  // namespace Tolva::Helpers::SceneHelper
