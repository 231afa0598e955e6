/*
 * Sets up the shared services, runs one frame in a fixed order, and takes the scene down at the
 * end. Frame moves the clock, starts components, reads input, catches up on physics, updates,
 * draws and then cleans up. Objects are destroyed while the shared state still exists, since the
 * store is a member and outlives the destructor's body.
 */
#include "engine/core/World.h"

#include "engine/core/Random.h"
#include "engine/core/SceneGraph.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

World::World(std::uint32_t seed) {
    // Made first, so that they outlast everything that uses them.
    Shared<Time>();
    Shared<SceneGraph>();
    Shared<RoutineRunner>();
    Shared<TweenRunner>();
    Random::Seed(seed);
}

World::~World() {
    auto& graph = Shared<SceneGraph>();
    // Repeated until no root is left, so objects created during the destruction go too.
    while (!graph.Roots().empty()) {
        graph.DoomEverything();
        graph.DestroyDoomed();
    }
}

void World::Frame(float realSeconds, FrameDriver& driver) {
    auto& time = Shared<Time>();
    auto& graph = Shared<SceneGraph>();
    auto& routines = Shared<RoutineRunner>();
    auto& tweens = Shared<TweenRunner>();

    time.BeginFrame(realSeconds);
    // A click made while the scene was being built must not reach a component that has not started.
    graph.RunStarts();
    driver.ReadInput();
    // Again, so that components added while input was read start before their first update.
    graph.RunStarts();
    // May run several times or not at all, depending on how far game time has moved.
    while (time.BeginFixedStep()) {
        graph.RunFixedUpdates();
        tweens.Advance(TweenUpdate::Fixed);
        driver.StepBodies();
    }
    graph.RunUpdates();
    routines.Resume(ResumePoint::Update);
    tweens.Advance(TweenUpdate::Normal);
    graph.RunLateUpdates();
    tweens.Advance(TweenUpdate::Late);
    driver.Draw();
    routines.Resume(ResumePoint::EndOfFrame);
    routines.DropEnded();
    graph.DestroyDoomed();
    // Last, when the frame's callbacks and drawing are over.
    LoadPendingScene();
}

void World::ChangeFocus(bool focused) {
    Shared<SceneGraph>().RunFocus(focused);
}

void World::LoadPendingScene() {
    Shared<Scenes>().ApplyRequest();
}

}  // namespace engine
