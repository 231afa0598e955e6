#include "template/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "template/save/SaveManager.h"

using namespace engine;

void AnalyticsManager::OnUpdate() {
    SaveManager::Instance()->gameSave.playtime += Time::Delta();
}

void AnalyticsManager::Event(std::string_view path) const {
    const float playtime = SaveManager::Instance()->gameSave.playtime;
    Log::Info("{}:{}", path, playtime);
}
