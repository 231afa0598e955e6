// Poses, walks and searches in the hierarchy of scene objects.
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "library/math/Space.h"

namespace Tolva::Extensions::TransformExtentions {

using engine::Ref;
using engine::Transform;
using Transforms = std::vector<Ref<Transform>>;

void SetPositionX(Transform& t, float newX);
void SetPositionY(Transform& t, float newY);
void SetPositionZ(Transform& t, float newZ);
void SetLocalPositionX(Transform& t, float newX);
void SetLocalPositionY(Transform& t, float newY);
void SetLocalPositionZ(Transform& t, float newZ);
void SetEulerAnglesX(Transform& t, float newX);
void SetEulerAnglesY(Transform& t, float newY);
void SetEulerAnglesZ(Transform& t, float newZ);
void SetLocalEulerAnglesX(Transform& t, float newX);
void SetLocalEulerAnglesY(Transform& t, float newY);
void SetLocalEulerAnglesZ(Transform& t, float newZ);
void SetLocalScaleX(Transform& t, float newX);
void SetLocalScaleY(Transform& t, float newY);
void SetLocalScaleZ(Transform& t, float newZ);

// Whether it stands on its parent's origin, unturned and unscaled.
bool IsDefault(const Transform& trans);
void ResetTransform(Transform& trans);
// These two leave the children where they are in the world.
void TranslateSelf(Transform& t, engine::Vector3 translation, Space relativeTo = Space::World);
void SetPositionSelf(Transform& t, engine::Vector3 newPosition);
engine::Quaternion TransformRotation(const Transform& transform, engine::Quaternion localRotation);
engine::Quaternion InverseTransformRotation(const Transform& transform, engine::Quaternion worldRotation);
engine::Vector3 TransformPointTo(const Transform& fromTransform, engine::Vector3 localPoint,
                                 const Transform& toTransform);
engine::Vector3 OverallScale(const Transform& transform);
// The corners of a box of the local scale's size: left before right, front before back, bottom before top.
std::array<engine::Vector3, 8> GetVertices(const Transform& transform);

Transforms GetChildren(const Transform& current);
// Throws for a root.
Transforms GetSiblings(const Transform& current);
// Nearest first.
Transforms GetAllAncestors(const Transform& transform);
int GetNumParents(const Transform& t);
// Appends the ancestors, nearest first; no more than `maxLevels` when that is above 0.
void GetParents(const Transform& t, Transforms& parents, int maxLevels = 0);
// The root, or the ancestor that many levels up when `maxLevels` is above 0; none when there is no such ancestor.
Ref<Transform> GetParent(Transform& t, int maxLevels = 0);
bool IsDescendentOf(const Transform& current, const Transform& ancestor);
// These three go depth first and begin with `current` itself, whatever is active.
Transforms GetAllDescendents(Transform& current);
Transforms FindAllInChildren(Transform& current, std::string_view name);
// Appends to `transforms` and returns it.
Transforms& FindAllInChildrenList(Transform& current, std::string_view name, Transforms& transforms);
// Such as "Scene/Root/Child".
std::string HierarchyPath(Ref<Transform> t, bool includeSceneName = true, int maxLevels = 0);

namespace detail {

Ref<engine::SceneObject> FindBreadthFirst(const Transform& current,
                                          const std::function<bool(engine::SceneObject&)>& matches);

}  // namespace detail

// Breadth first below `current`. Its inactive children are not searched, but deeper inactive objects are.
template <class T>
Ref<T> FindInChildren(const Transform& current, const std::function<bool(T&)>& predicate = nullptr) {
    const auto holder = detail::FindBreadthFirst(current, [&predicate](const engine::SceneObject& object) {
        const Ref<T> component = object.GetComponent<T>();
        return component && (!predicate || predicate(*component));
    });
    return holder ? holder->template GetComponent<T>() : nullptr;
}

template <class T>
Ref<T> FindInChildren(const Transform& current, std::string_view name) {
    return FindInChildren<T>(current, [name](T& component) { return component.GetObject().name == name; });
}

Ref<Transform> FindInChildren(const Transform& current, std::string_view name);

// The first of the nearest components. An empty list gives none, at the largest distance that a float can hold.
template <std::ranges::range Components>
std::ranges::range_value_t<Components> Nearest(const Transform& current, const Components& objectList,
                                               float& distance) {
    std::ranges::range_value_t<Components> nearest{};
    distance = std::numeric_limits<float>::max();
    for (const auto& component : objectList) {
        const float away = glm::distance(current.Position(), component->GetTransform().Position());
        if (!nearest || away < distance) {
            nearest = component;
            distance = away;
        }
    }
    return nearest;
}

auto Nearest(const Transform& current, const std::ranges::range auto& objectList) {
    float distance = 0;
    return Nearest(current, objectList, distance);
}

// Throws for a name that no layer has.
void ChangeLayersRecursively(Transform& transform, std::string_view layerName);
void ChangeLayersRecursively(Transform& transform, int layerIndex);
// At the end of the frame.
void DestroyAllChildren(Transform& transform, bool includeInactive = true);
// The children stop and leave the hierarchy at once. As one of them may be the caller, their memory and their destroy
// callbacks wait for the end of the frame.
void DestroyAllChildrenImmediate(Transform& transform);
void DestroyAllChildrenAutomatic(Transform& transform);

}  // namespace Tolva::Extensions::TransformExtentions
