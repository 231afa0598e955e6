/*
 * Adds each frame's time to the play time in the save record and passes events on to the SDK.
 * Event logs the path with that time and sends both, while the level calls send only the level
 * number. The save manager must exist before the first update.
 */
#include "template/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/core/Vortan.h"
#include "template/save/SaveManager.h"

using namespace engine;
using Zelo::Vortan::Runtime::Core::Vortan;

void AnalyticsManager::OnUpdate() {
    SaveManager::Instance()->gameSave.playtime += Time::Delta();
}

void AnalyticsManager::Event(std::string_view path) const {
    const float playtime = SaveManager::Instance()->gameSave.playtime;
    Log::Info("{}:{}", path, playtime);
    Vortan::Instance()->ANALYTICS_CustomEvent(path, playtime);
}

void AnalyticsManager::LevelStarted(int level) const {
    Vortan::Instance()->ANALYTICS_LevelStart(level);
}

void AnalyticsManager::LevelCompleted(int level) const {
    Vortan::Instance()->ANALYTICS_LevelComplete(level);
}

void AnalyticsManager::LevelFailed(int level) const {
    Vortan::Instance()->ANALYTICS_LevelFail(level);
}
