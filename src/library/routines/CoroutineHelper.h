// Runs routines for code that is no component. They end when its object is deactivated or destroyed, and starting one
// throws in a scene that has no helper. The operations that return a Routine have not started it.
#pragma once

#include <vector>

#include "template/Singleton.h"

namespace Tolva::Helpers {

class CoroutineHelper final : public Singleton<CoroutineHelper> {
public:
    static engine::RoutineHandle Execute(engine::Routine routine);
    // Each starts when the one before it has ended.
    static engine::RoutineHandle Execute(std::vector<engine::Routine> routines);

    static engine::Routine WaitForSeconds(float delay);
    static engine::RoutineHandle Delay(engine::Handler<> action, float delay);
    static engine::Routine DelayCR(engine::Handler<> action, float delay);
    // Runs out while game time is stopped, too.
    static engine::RoutineHandle DelayRealtime(engine::Handler<> action, float delay);
    static engine::Routine DelayRealtimeCR(engine::Handler<> action, float delay);
    // Counts the ends of frames, the present one first. With no frames to wait, the action runs at once.
    static engine::RoutineHandle DelayFrame(engine::Handler<> action, int frameCount);
    static engine::Routine DelayFramesCR(engine::Handler<> action, int frameCount);

private:
    static engine::Routine InTurn(std::vector<engine::Routine> routines);
};

}  // namespace Tolva::Helpers
