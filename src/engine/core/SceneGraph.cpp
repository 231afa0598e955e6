/*
 * Owns the scene objects and moves their components through creation, enabling, starting,
 * disabling and destruction. A change of activity puts the components concerned on the `changed`
 * stack, and Settle then disables, creates and enables them in that order. During a build only the
 * disabling happens at once, and the rest waits in `heldBack` for the outermost EndBuild.
 * Destruction has two steps: Doom marks and lists a target, and DestroyDoomed later runs the last
 * callbacks and deletes it.
 */
#include "engine/core/SceneGraph.h"

#include "engine/core/CallbackOrder.h"
#include "engine/routines/RoutineRunner.h"

namespace engine {

SceneObject& SceneGraph::NewObject(std::string name, SceneObject* parent) {
    SceneObject& object = *objects.emplace_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), parent)));
    Joined(object);
    return object;
}

void SceneGraph::Adopt(SceneObject& object, Component& component, unsigned phases) {
    component.object = &object;
    component.phases = static_cast<std::uint8_t>(phases);
    // A component whose mask lacks the Start bit counts as started from the beginning, so Enable
    // does not put it on the starts list.
    component.started = (phases & (1U << static_cast<unsigned>(Phase::Start))) == 0;
    component.ranks = Shared<CallbackOrder>().RanksOf(component);
    // Breaks ties in SortChanged, so components of equal rank wake in the order they were added.
    component.serial = componentsAdded++;
    component.OnAttach();
    // DoomContents may already have gone through this object, so a late component has to be listed
    // here by itself.
    if (object.doomed) {
        Doom(component);
    }
    UpdateActivity(component);
}

void SceneGraph::Joined(SceneObject& object) {
    if (object.parent && object.parent->doomed) {
        Doom(object);
    }
}

void SceneGraph::UpdateActivity(SceneObject& object) {
    const std::size_t first = changed.size();
    CollectChanged(object);
    Settle(first);
}

void SceneGraph::UpdateActivity(Component& component) {
    changed.push_back(&component);
    Settle(changed.size() - 1);
}

void SceneGraph::CollectChanged(SceneObject& object) {
    const bool active = object.activeSelf && (!object.parent || object.parent->activeInHierarchy);
    // A node whose state stays the same ends the descent, since its children depend on nothing
    // else above them. Deactivating a root therefore skips the whole subtree of a child that was
    // already inactive.
    if (active == object.activeInHierarchy) {
        return;
    }
    object.activeInHierarchy = active;
    for (const auto& component : object.components) {
        component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (SceneObject* child : object.children) {
        CollectChanged(*child);
    }
}

// Each step looks at the component's state afresh, because an earlier callback may have changed it.
void SceneGraph::Settle(std::size_t first) {
    // A callback may come back into Settle, which pushes entries above `end` and removes them
    // before it returns. The loops use indexes because that growth can move the vector's storage.
    const std::size_t end = changed.size();
    for (std::size_t i = first; i < end; ++i) {
        if (!changed[i]->enabled || !changed[i]->object->activeInHierarchy) {
            Disable(*changed[i]);
        }
    }
    if (buildDepth > 0) {
        // Held as Refs, so a component that is destroyed before the build ends reads as none in
        // EndBuild.
        heldBack.insert(heldBack.end(), changed.begin() + static_cast<std::ptrdiff_t>(first), changed.end());
    } else {
        SortChanged(first, &Ranks::create);
        for (std::size_t i = first; i < end; ++i) {
            Create(*changed[i]);
        }
        SortChanged(first, &Ranks::enable);
        for (std::size_t i = first; i < end; ++i) {
            Enable(*changed[i]);
        }
    }
    changed.resize(first);
}

void SceneGraph::SortChanged(std::size_t first, int Ranks::*rank) {
    // Lower ranks come first, then lower serials: rank -1 with serial 9 goes before rank 0 with
    // serial 3.
    std::ranges::sort(std::span(changed).subspan(first), {}, [rank](const Component* component) {
        return std::pair(component->ranks.*rank, component->serial);
    });
}

bool SceneGraph::MayWake(const Component& component) {
    return component.object->activeInHierarchy && !component.doomed && !component.object->IsDoomed();
}

void SceneGraph::Create(Component& component) {
    if (!component.created && MayWake(component)) {
        // Set before the callback, so that a change of activity made inside OnCreate does not
        // create the component a second time.
        component.created = true;
        Guard(component, "OnCreate", [&] { component.OnCreate(); });
    }
}

void SceneGraph::Enable(Component& component) {
    if (component.running || !component.enabled || !component.created || !MayWake(component)) {
        return;
    }
    // Set before OnEnable, so a callback that deactivates its own component finds it running and
    // gets a matching OnDisable.
    component.running = true;
    if (!component.started) {
        starts.Add(component);
    }
    for (CallbackList* list : {&fixedUpdates, &updates, &lateUpdates, &focusChanges}) {
        list->Add(component);
    }
    Guard(component, "OnEnable", [&] { component.OnEnable(); });
}

void SceneGraph::Disable(Component& component) {
    // Only a running component is told, so Settle and DestroyDoomed can both call this without a
    // second OnDisable.
    if (component.running) {
        component.running = false;
        component.runningSpan.Renew();
        Guard(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void SceneGraph::BeginBuild() {
    ++buildDepth;
}

void SceneGraph::EndBuild(bool succeeded) {
    // Inner scopes only count down, and their `succeeded` is not looked at: with two open, the
    // first end takes the depth from 2 to 1 and returns.
    if (--buildDepth > 0) {
        return;
    }
    const std::size_t first = changed.size();
    for (const Ref<Component>& component : heldBack) {
        if (component && succeeded) {
            changed.push_back(component.Get());
        } else if (component && !component->created) {
            Doom(*component);
        }
    }
    // Emptied before Settle, because its callbacks may open a build of their own and fill the list
    // again.
    heldBack.clear();
    Settle(first);
}

void SceneGraph::RunStarts() {
    // What a start callback enables starts in the same frame.
    do {
        starts.Run([](Component& component) {
            // The component may have been doomed or deactivated since it was enabled, so this is
            // checked again just before the start.
            if (MayWake(component)) {
                component.started = true;
                component.OnStart();
            }
        });
    } while (starts.HasNewcomers());
}

void SceneGraph::RunFixedUpdates() {
    fixedUpdates.Run([](Component& component) { component.OnFixedUpdate(); });
}

void SceneGraph::RunUpdates() {
    updates.Run([](Component& component) { component.OnUpdate(); });
}

void SceneGraph::RunLateUpdates() {
    lateUpdates.Run([](Component& component) { component.OnLateUpdate(); });
}

void SceneGraph::RunFocus(bool focused) {
    focusChanges.Run([focused](Component& component) { component.OnFocus(focused); });
}

void SceneGraph::Doom(SceneObject& object) {
    // The old flag tells whether the object is already listed, so dooming it twice adds one entry.
    // Its contents are left to DoomContents.
    if (!std::exchange(object.doomed, true)) {
        doomedObjects.push_back(&object);
    }
}

void SceneGraph::Doom(Component& component) {
    if (!std::exchange(component.doomed, true)) {
        doomedComponents.push_back(&component);
    }
}

void SceneGraph::DoomScene() {
    // Roots are enough, as DoomContents later reaches everything below them. A kept root thus
    // spares its whole subtree.
    for (SceneObject* root : roots) {
        if (!root->keptAcrossScenes) {
            Doom(*root);
        }
    }
}

void SceneGraph::DoomEverything() {
    for (SceneObject* root : roots) {
        Doom(*root);
    }
}

// What joins a doomed object later is doomed as it joins, so no object needs to be looked at twice.
void SceneGraph::DoomContents(const SceneObject& object) {
    for (const auto& component : object.components) {
        Doom(*component);
    }
    for (SceneObject* child : object.children) {
        Doom(*child);
    }
}

void SceneGraph::DestroyDoomed() {
    if (doomedObjects.empty() && doomedComponents.empty()) {
        return;
    }
    // The callbacks may destroy more, or add to what is going, so this goes round until nothing new turns up.
    for (std::size_t collected = 0, done = 0;;) {
        // Each object is listed by itself, in case a last callback moves it out from under its parent.
        for (; collected < doomedObjects.size(); ++collected) {
            DoomContents(*doomedObjects[collected]);
        }
        const std::size_t end = doomedComponents.size();
        if (done == end) {
            break;
        }
        // The whole batch is disabled before any of it gets OnDestroy. If two components are
        // listed and an OnDestroy dooms a third, `done` stands at 2 and the next round handles
        // only the third.
        for (std::size_t i = done; i < end; ++i) {
            Disable(*doomedComponents[i]);
        }
        for (; done < end; ++done) {
            Component& component = *doomedComponents[done];
            // A component that did not get OnCreate gets no OnDestroy either.
            if (component.created) {
                Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
            }
        }
    }
    DeleteDoomed();
}

void SceneGraph::DeleteDoomed() {
    // Routines and callback lists let go of the components first, while the pointers to them are
    // still good.
    for (Component* component : doomedComponents) {
        component->StopAllRoutines();
    }
    Shared<RoutineRunner>().DropEnded();
    for (CallbackList* list : {&starts, &fixedUpdates, &updates, &lateUpdates, &focusChanges}) {
        list->DropStopped();
    }
    for (const Component* component : std::exchange(doomedComponents, {})) {
        std::erase_if(component->object->components, [=](const auto& owned) { return owned.get() == component; });
    }
    for (SceneObject* object : doomedObjects) {
        // Only the top of each doomed subtree leaves a list that lives on; lower down, the
        // parent's list goes too. Siblings reads the parent, so this comes before the objects are
        // deleted.
        if (!object->parent || !object->parent->doomed) {
            std::erase(object->Siblings(), object);
        }
    }
    doomedObjects.clear();
    std::erase_if(objects, [](const auto& object) { return object->doomed; });
}

}  // namespace engine
