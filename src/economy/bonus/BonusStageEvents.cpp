/*
 * Builds event names from "BonusStage:", the scene and an action that brings its own leading
 * colon. SendBonusRunEvent strips spaces first, so a scene "Bonus 1" is filed as "Bonus1".
 */
#include "economy/bonus/BonusStageEvents.h"

#include <fmt/core.h>

#include "engine/core/Scenes.h"
#include "template/AnalyticsManager.h"

std::string WithoutBlanks(std::string_view sceneName) {
    std::string name(sceneName);
    std::erase(name, ' ');
    return name;
}

void SendBonusStageEvent(std::string_view sceneName, std::string_view action) {
    AnalyticsManager::Instance()->Event(fmt::format("BonusStage:{}{}", sceneName, action));
}

void SendBonusRunEvent(std::string_view action) {
    SendBonusStageEvent(WithoutBlanks(engine::Scenes::ActiveName()), action);
}
