// Owns every scene object and takes its components through their lives. Only the engine's core uses it directly.
// Nothing is deleted outside DestroyDoomed, so a plain pointer is good for the rest of the frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Shared.h"

namespace engine {

class SceneGraph {
public:
    SceneObject& NewObject(std::string name, SceneObject* parent);
    void Adopt(SceneObject& object, Component& component, unsigned phases);
    std::vector<SceneObject*>& Roots() { return roots; }

    // Runs whatever callbacks a change of active state, parent or enabled state calls for.
    void UpdateActivity(SceneObject& object);
    void UpdateActivity(Component& component);

    void BeginBuild();
    // What a failed build left behind is destroyed unseen.
    void EndBuild(bool succeeded);

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunFocus(bool focused);

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void DoomScene();
    void DoomEverything();
    void DestroyDoomed();
    // Dooms an object that has just come under a doomed parent.
    void Joined(SceneObject& object);

private:
    void CollectChanged(SceneObject& object);
    void Settle(std::size_t first);
    void SortChanged(std::size_t first, int Ranks::*rank);
    void Create(Component& component);
    void Enable(Component& component);
    static void Disable(Component& component);
    static bool MayWake(const Component& component);
    void DoomContents(const SceneObject& object);
    void DeleteDoomed();

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    std::uint64_t componentsAdded = 0;

    // A stack, since callbacks change other objects in turn: each Settle works on the top of it.
    std::vector<Component*> changed;
    int buildDepth = 0;
    std::vector<Ref<Component>> heldBack;

    std::vector<SceneObject*> doomedObjects;
    std::vector<Component*> doomedComponents;

    CallbackList starts{Phase::Start, "OnStart"};
    CallbackList fixedUpdates{Phase::FixedUpdate, "OnFixedUpdate"};
    CallbackList updates{Phase::Update, "OnUpdate"};
    CallbackList lateUpdates{Phase::LateUpdate, "OnLateUpdate"};
    CallbackList focusChanges{Phase::Focus, "OnFocus"};
};

}  // namespace engine
