#include "library/routines/CoroutineHelper.h"

using namespace engine;

namespace Tolva::Helpers {

RoutineHandle CoroutineHelper::Execute(Routine routine) {
    return Instance()->StartRoutine(std::move(routine));
}

RoutineHandle CoroutineHelper::Execute(std::vector<Routine> routines) {
    return Execute(InTurn(std::move(routines)));
}

Routine CoroutineHelper::InTurn(std::vector<Routine> routines) {
    for (Routine& routine : routines) {
        const RoutineHandle run = Execute(std::move(routine));
        co_await WaitUntil([&run] { return !run.IsRunning(); });
    }
}

Routine CoroutineHelper::WaitForSeconds(float delay) {
    co_await engine::WaitForSeconds(delay);
}

RoutineHandle CoroutineHelper::Delay(Handler<> action, float delay) {
    return Execute(DelayCR(std::move(action), delay));
}

Routine CoroutineHelper::DelayCR(Handler<> action, float delay) {
    co_await WaitForSeconds(delay);
    action();
}

RoutineHandle CoroutineHelper::DelayRealtime(Handler<> action, float delay) {
    return Execute(DelayRealtimeCR(std::move(action), delay));
}

Routine CoroutineHelper::DelayRealtimeCR(Handler<> action, float delay) {
    co_await WaitForSecondsRealtime(delay);
    action();
}

RoutineHandle CoroutineHelper::DelayFrame(Handler<> action, int frameCount) {
    return Execute(DelayFramesCR(std::move(action), frameCount));
}

Routine CoroutineHelper::DelayFramesCR(Handler<> action, int frameCount) {
    for (int frame = 0; frame < frameCount; ++frame) {
        co_await WaitForEndOfFrame();
    }
    action();
}

}  // namespace Tolva::Helpers
