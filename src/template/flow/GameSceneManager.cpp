/*
 * When a load raises FirstTime, sends an analytics event such as `Stages:3:Started` for levelIndex
 * 3.
 */
#include "template/flow/GameSceneManager.h"

#include <fmt/format.h>

#include "template/AnalyticsManager.h"
#include "template/events/Events.h"

void GameSceneManager::OnEnable() {
    Listen(On<FirstTime>(),
           [this] { AnalyticsManager::Instance()->Event(fmt::format("Stages:{}:Started", levelIndex)); });
}
