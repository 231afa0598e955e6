/*
 * Keeps the tree of scene objects, in which a parent's list of children and each child's parent
 * pointer must always agree. Roots have no parent and stand in the scene graph's own list, which
 * Siblings hides from the other methods. Creation, changes of activity and destruction are passed
 * on to the shared SceneGraph, which runs the callbacks.
 */
#include "engine/core/SceneObject.h"

#include <exception>

#include "engine/core/SceneGraph.h"

namespace engine {

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : name(std::move(name)),
      layer(parent ? parent->layer : 0),
      parent(parent),
      activeInHierarchy(!parent || parent->activeInHierarchy) {
    transform.parent = parent ? &parent->transform : nullptr;
    Siblings().push_back(this);
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
    return Shared<SceneGraph>().NewObject(std::move(name), nullptr);
}

SceneObject& SceneObject::AddChild(std::string childName) {
    return Shared<SceneGraph>().NewObject(std::move(childName), this);
}

void SceneObject::SetActive(bool active) {
    if (active != activeSelf) {
        activeSelf = active;
        Shared<SceneGraph>().UpdateActivity(*this);
    }
}

bool SceneObject::IsDoomed() const {
    // Asks the ancestors too, because Doom marks only its target and the objects below are marked
    // later.
    return doomed || (parent && parent->IsDoomed());
}

void SceneObject::KeepAcrossScenes() {
    // Has to be a root, since DoomScene looks at the flag on roots alone.
    SetParent(nullptr);
    keptAcrossScenes = true;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (newParent.Get() == parent) {
        return;
    }
    // A cycle would leave the upward walks of IsWithin, IsDoomed and Describe without an end.
    if (newParent && newParent->IsWithin(*this)) {
        throw std::invalid_argument(Describe() + " cannot become its own descendant");
    }
    // The world pose is read while the old parent still applies.
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.WorldScale();

    // Siblings follows `parent`, so the object leaves the old list before the pointer changes and
    // joins the new one after.
    std::erase(Siblings(), this);
    parent = newParent.Get();
    Siblings().push_back(this);
    transform.parent = parent ? &parent->transform : nullptr;
    transform.MarkStale();
    Shared<SceneGraph>().Joined(*this);

    if (keep == Keep::WorldPose) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        transform.SetLocalScale(parent ? Unscale(scale, parent->transform.WorldScale()) : scale);
    }
    // The count is taken once, so components that a callback adds are not told of this change.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Guard(*components[i], "OnParentChanged", [&] { components[i]->OnParentChanged(keep); });
    }
    Shared<SceneGraph>().UpdateActivity(*this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C. A
    // negative index means the first place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Ref<SceneObject> SceneObject::FindChild(std::string_view childName) const {
    for (SceneObject* child : children) {
        if (const Ref<SceneObject> found = child->name == childName ? child : child->FindChild(childName)) {
            return found;
        }
    }
    return nullptr;
}

std::string SceneObject::Describe() const {
    return parent ? parent->Describe() + '/' + name : name;
}

void SceneObject::Attach(std::unique_ptr<Component> component, unsigned callbacks) {
    Shared<SceneGraph>().Adopt(*this, *components.emplace_back(std::move(component)), callbacks);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : Shared<SceneGraph>().Roots();
}

void Destroy(Ref<SceneObject> object) {
    if (object) {
        Shared<SceneGraph>().Doom(*object);
    }
}

void Destroy(Ref<Component> component) {
    if (component) {
        Shared<SceneGraph>().Doom(*component);
    }
}

std::span<SceneObject* const> RootObjects() {
    return Shared<SceneGraph>().Roots();
}

BuildScope::BuildScope() : exceptionsAtStart(std::uncaught_exceptions()) {
    Shared<SceneGraph>().BeginBuild();
}

BuildScope::~BuildScope() {
    // Comparing counts, not testing for zero, lets a scope opened while another exception unwinds
    // still succeed: 1 at the start and 1 at the end.
    Shared<SceneGraph>().EndBuild(std::uncaught_exceptions() == exceptionsAtStart);
}

}  // namespace engine
