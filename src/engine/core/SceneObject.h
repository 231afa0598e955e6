// A named node of the scene: a transform, components and children. The world owns it; everything else holds a Ref.
// It is active in the hierarchy while it and all its ancestors are active, and only then do its components run.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;

// Whether a search looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };
// What stays as it was when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

class SceneObject final : public Object {
public:
    std::string name;
    std::string tag;
    // 0 to 31. Cameras and casts choose objects by a mask of layers.
    int layer = 0;

    // A new, active root of the present scene.
    static SceneObject& Create(std::string name);
    // A new, active last child, on this object's layer.
    SceneObject& AddChild(std::string childName);
    ~SceneObject() override;

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    // Runs the creation, enable or disable callbacks below before it returns. Deactivating ends their routines.
    void SetActive(bool active);
    // Whether Destroy was called on it or on an ancestor.
    bool IsDoomed() const;
    // Makes it a root that a scene change leaves alone.
    void KeepAcrossScenes();

    Ref<SceneObject> Parent() const { return parent; }
    // Changing the children ends the span's validity.
    std::span<SceneObject* const> Children() const { return children; }
    // None makes it a root. Throws when the new parent is the object itself or lies below it.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    // An index beyond the last sibling means the last place.
    void SetSiblingIndex(int index);
    // The first object of that name below this one, depth first, active or not.
    Ref<SceneObject> FindChild(std::string_view childName) const;

    // Outside a BuildScope, the new component's creation and enable callbacks run before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... arguments);
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // T may be a base class or an interface. Searches go depth first and begin with this object.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInParent() const;
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;

    // The names from the root down, joined by slashes.
    std::string Describe() const override;

private:
    friend class SceneGraph;
    SceneObject(std::string name, SceneObject* parent);

    void Attach(std::unique_ptr<Component> component, unsigned callbacks);
    std::vector<SceneObject*>& Siblings() const;

    Transform transform{*this};
    SceneObject* parent;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy;
    bool keptAcrossScenes = false;
    bool doomed = false;
};

// For the parts of a screen that a scene may leave out.
inline void SetActiveIfPresent(Ref<SceneObject> object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// Takes effect at the end of the frame, with the disable and destroy callbacks. Until then the target can be used, but
// none of its components is created, enabled or started any more. None is ignored.
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<Component> component);

// The roots of the scene, and those kept from earlier scenes.
std::span<SceneObject* const> RootObjects();

// Holds back creation and enable callbacks until the outermost scope ends, so that objects can be wired up first.
// Scenes and object templates are built inside one.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    int exceptionsAtStart;
};

}  // namespace engine
