// The game's one gate to the analytics services. It also counts the play time, which every event carries as its value.
#pragma once

#include <string_view>

#include "template/Singleton.h"

class AnalyticsManager : public Tolva::Singleton<AnalyticsManager> {
public:
    void OnUpdate() override;

    // `path` is colon-separated, as in "Stages:0:Started".
    void Event(std::string_view path) const;
    void LevelStarted(int level) const;
    void LevelCompleted(int level) const;
    void LevelFailed(int level) const;
};
