/*
 * Passes a changed enabled flag to the scene graph and ties new routines to the component's
 * routine span.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/SceneGraph.h"
#include "engine/routines/RoutineRunner.h"

namespace engine {

void Component::SetEnabled(bool enable) {
    if (enable != enabled) {
        enabled = enable;
        // Without an object, only the flag is kept.
        if (object) {
            Shared<SceneGraph>().UpdateActivity(*this);
        }
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActiveInHierarchy()) {
        Log::Info("{} is inactive and starts no routine", Describe());
        return {};
    }
    // StopAllRoutines renews this span, which ends the watch handed over here.
    return Shared<RoutineRunner>().Start(std::move(routine), *this, routineSpan.Current());
}

std::string Component::Describe() const {
    return object ? fmt::format("{} on {}", Object::Describe(), object->Describe()) : Object::Describe();
}

}  // namespace engine
