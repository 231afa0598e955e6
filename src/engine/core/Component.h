// The base of all behaviour. A component overrides, in public, only the callbacks that it needs, and pays for no other.
// It is running while it is enabled and its object is active in the hierarchy.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/routines/Routine.h"

namespace engine {

// The callbacks that the world calls from lists.
enum class Phase : std::uint8_t { Start, FixedUpdate, Update, LateUpdate, Focus };

// A component's places in the order of callbacks; lower goes first. See CallbackOrder.
struct Ranks {
    int create = 0;
    int enable = 0;
    int start = 0;
    int frame = 0;
};

class Component : public Object {
public:
    // Inside AddComponent, even while a scene is being built, and before any other callback.
    virtual void OnAttach() {}
    // Once, when its object is first active, whether or not the component is enabled. Of the components that become
    // active together, all are created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, at the beginning of the first frame in which it is running, and before any of its updates.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFocus(bool /*focused*/) {}
    // When its own object has got another parent, running or not.
    virtual void OnParentChanged(Keep /*kept*/) {}
    virtual void OnDisable() {}
    // Only if it was created. Whatever is destroyed in the same frame can still be used.
    virtual void OnDestroy() {}

    // Not yet known inside a constructor.
    SceneObject& GetObject() const { return *object; }
    Transform& GetTransform() const { return object->GetTransform(); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    // True from just before OnEnable until just before OnDisable.
    bool IsRunning() const { return running; }

    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }

    // Runs the routine up to its first wait. It ends when the object is deactivated or the component destroyed, but
    // not when the component is merely disabled. On an inactive object nothing runs.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { routineSpan.Renew(); }

    // Calls `operation`, a member function of this component or a lambda, on every raise until the component is next
    // disabled. Meant for OnEnable; no OnDisable is needed to undo it.
    template <class... Args, class Operation>
    void Listen(Signal<Args...>& signal, Operation operation) {
        signal.Add(Own<Args...>(std::move(operation)), runningSpan.Current());
    }
    template <class... Args>
    void Listen(Signal<Args...>& signal, std::type_identity_t<Handler<Args...>> handler) {
        signal.Add(std::move(handler), runningSpan.Current());
    }

    std::string Describe() const override;

private:
    friend class SceneGraph;
    friend class CallbackList;

    template <class... Args, class Self, class Method>
    Handler<Args...> Own(Method Self::*method) {
        return {static_cast<Self*>(this), method};
    }
    template <class... Args, class Operation>
    Handler<Args...> Own(Operation operation) {
        return {this, std::move(operation)};
    }

    SceneObject* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
    // One bit to a Phase: the callbacks that it has, and the lists that it is in at present.
    std::uint8_t phases = 0;
    std::uint8_t listed = 0;
    Ranks ranks;
    std::uint64_t serial = 0;
    Lifespan runningSpan;
    Lifespan routineSpan;
};

// What SceneObject declares but could not define without knowing Component.

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... arguments) {
    const auto bit = []<class Owner, class Method>(Phase phase, Method Owner::*) {
        return std::is_same_v<Owner, Component> ? 0U : 1U << static_cast<unsigned>(phase);
    };
    auto component = std::make_unique<T>(std::forward<Args>(arguments)...);
    T& added = *component;
    Attach(std::move(component), bit(Phase::Start, &T::OnStart) | bit(Phase::FixedUpdate, &T::OnFixedUpdate) |
                                     bit(Phase::Update, &T::OnUpdate) | bit(Phase::LateUpdate, &T::OnLateUpdate) |
                                     bit(Phase::Focus, &T::OnFocus));
    return added;
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            return {match, component->Life()};
        }
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Ref<T>> found;
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            found.emplace_back(match, component->Life());
        }
    }
    return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent() const {
    const Ref<T> own = GetComponent<T>();
    return own || !parent ? own : parent->GetComponentInParent<T>();
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(Inactive inactive) const {
    Ref<T> found = GetComponent<T>();
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
        if (inactive == Inactive::Include || (*child)->activeSelf) {
            found = (*child)->GetComponentInChildren<T>(inactive);
        }
    }
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(Inactive inactive) const {
    std::vector<Ref<T>> found = GetComponents<T>();
    for (const SceneObject* child : children) {
        if (inactive == Inactive::Include || child->activeSelf) {
            for (const Ref<T>& below : child->GetComponentsInChildren<T>(inactive)) {
                found.push_back(below);
            }
        }
    }
    return found;
}

// Every T in the world, in the order of the hierarchy. It visits every object, so it is not for each frame.
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const SceneObject* root : RootObjects()) {
        if (inactive == Inactive::Include || root->IsActiveSelf()) {
            for (const Ref<T>& match : root->GetComponentsInChildren<T>(inactive)) {
                found.push_back(match);
            }
        }
    }
    return found;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    const std::vector<Ref<T>> all = FindAll<T>(inactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
