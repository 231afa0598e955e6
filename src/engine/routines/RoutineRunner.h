// Keeps the started routines, and resumes them in the order in which they were started.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {

class RoutineRunner {
public:
    // The routine is resumed only for as long as `during` lasts.
    RoutineHandle Start(Routine routine, const Object& owner, Lifespan::Watch during);
    void Stop(Lifespan::Watch run);
    void Resume(ResumePoint point);
    // Frees the routines that have ended. Not for use while one is running.
    void DropEnded();

private:
    struct Entry {
        Routine routine;
        Ref<const Object> owner;
        RoutineHandle handle;
    };

    void Step(std::size_t index);

    std::vector<Entry> entries;
};

}  // namespace engine
