// What `System`, `Screen` and `DateTime::Now` answer from. The application fills in `Shared<Host>()`; a world that
// runs without one gets a still clock and a simulated machine.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/system/Clock.h"
#include "engine/system/Screen.h"
#include "engine/system/SystemDevice.h"

namespace engine {

struct Host {
    std::shared_ptr<Clock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<SystemDevice> device = std::make_shared<SimulatedSystem>();
    std::filesystem::path dataFolder;
    bool editor = false;
    glm::ivec2 screenSize = kDefaultScreenSize;
    int targetFrameRate = 60;
    int vSyncCount = 0;
};

}  // namespace engine
