#include "library/objects/TransformExtentions.h"

#include <algorithm>
#include <deque>

#include "engine/core/Scenes.h"
#include "engine/physics/LayerMask.h"
#include "library/collections/ListExtentions.h"
#include "library/math/Vector3Extentions.h"

using namespace engine;

namespace Tolva::Extensions::TransformExtentions {

using Vector3Extentions::SetX;
using Vector3Extentions::SetY;
using Vector3Extentions::SetZ;

namespace {

void AppendFamily(Transform& current, Transforms& family) {
    family.emplace_back(current);
    for (SceneObject* child : current.GetObject().Children()) {
        AppendFamily(child->GetTransform(), family);
    }
}

}  // namespace

void SetPositionX(Transform& t, float newX) {
    t.SetPosition(SetX(t.Position(), newX));
}

void SetPositionY(Transform& t, float newY) {
    t.SetPosition(SetY(t.Position(), newY));
}

void SetPositionZ(Transform& t, float newZ) {
    t.SetPosition(SetZ(t.Position(), newZ));
}

void SetLocalPositionX(Transform& t, float newX) {
    t.SetLocalPosition(SetX(t.LocalPosition(), newX));
}

void SetLocalPositionY(Transform& t, float newY) {
    t.SetLocalPosition(SetY(t.LocalPosition(), newY));
}

void SetLocalPositionZ(Transform& t, float newZ) {
    t.SetLocalPosition(SetZ(t.LocalPosition(), newZ));
}

void SetEulerAnglesX(Transform& t, float newX) {
    t.SetEuler(SetX(t.Euler(), newX));
}

void SetEulerAnglesY(Transform& t, float newY) {
    t.SetEuler(SetY(t.Euler(), newY));
}

void SetEulerAnglesZ(Transform& t, float newZ) {
    t.SetEuler(SetZ(t.Euler(), newZ));
}

void SetLocalEulerAnglesX(Transform& t, float newX) {
    t.SetLocalEuler(SetX(t.LocalEuler(), newX));
}

void SetLocalEulerAnglesY(Transform& t, float newY) {
    t.SetLocalEuler(SetY(t.LocalEuler(), newY));
}

void SetLocalEulerAnglesZ(Transform& t, float newZ) {
    t.SetLocalEuler(SetZ(t.LocalEuler(), newZ));
}

void SetLocalScaleX(Transform& t, float newX) {
    t.SetLocalScale(SetX(t.LocalScale(), newX));
}

void SetLocalScaleY(Transform& t, float newY) {
    t.SetLocalScale(SetY(t.LocalScale(), newY));
}

void SetLocalScaleZ(Transform& t, float newZ) {
    t.SetLocalScale(SetZ(t.LocalScale(), newZ));
}

bool IsDefault(const Transform& trans) {
    return NearlyEqual(trans.LocalPosition(), Vector3(0)) && NearlyEqual(trans.LocalScale(), Vector3(1)) &&
           std::abs(glm::dot(trans.LocalRotation(), kNoRotation)) > 0.999999f;
}

void ResetTransform(Transform& trans) {
    trans.SetLocalPosition(Vector3(0));
    trans.SetLocalRotation(kNoRotation);
    trans.SetLocalScale(Vector3(1));
}

void TranslateSelf(Transform& t, Vector3 translation, Space relativeTo) {
    if (NearlyEqual(translation, Vector3(0))) {
        return;
    }
    const Vector3 step = relativeTo == Space::World ? translation : t.Rotation() * translation;
    t.SetPosition(t.Position() + step);
    for (SceneObject* child : t.GetObject().Children()) {
        child->GetTransform().SetPosition(child->GetTransform().Position() - step);
    }
}

void SetPositionSelf(Transform& t, Vector3 newPosition) {
    TranslateSelf(t, newPosition - t.Position());
}

Quaternion TransformRotation(const Transform& transform, Quaternion localRotation) {
    return transform.Rotation() * localRotation;
}

Quaternion InverseTransformRotation(const Transform& transform, Quaternion worldRotation) {
    return glm::inverse(transform.Rotation()) * worldRotation;
}

Vector3 TransformPointTo(const Transform& fromTransform, Vector3 localPoint, const Transform& toTransform) {
    return toTransform.InverseTransformPoint(fromTransform.TransformPoint(localPoint));
}

Vector3 OverallScale(const Transform& transform) {
    return transform.WorldScale();
}

std::array<Vector3, 8> GetVertices(const Transform& transform) {
    auto corners = std::to_array<Vector3>(
        {{-1, -1, 1}, {1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {-1, 1, 1}, {1, 1, 1}, {-1, 1, -1}, {1, 1, -1}});
    for (Vector3& corner : corners) {
        corner = transform.Position() + transform.Rotation() * (corner * transform.LocalScale() / 2.0f);
    }
    return corners;
}

Transforms GetChildren(const Transform& current) {
    const auto transformOf = [](SceneObject* child) { return Ref<Transform>(child->GetTransform()); };
    return ListExtentions::ToList(current.GetObject().Children() | std::views::transform(transformOf));
}

Transforms GetSiblings(const Transform& current) {
    Transforms siblings = GetChildren(*current.Parent());
    siblings.erase(siblings.begin() + current.GetObject().SiblingIndex());
    return siblings;
}

Transforms GetAllAncestors(const Transform& transform) {
    Transforms ancestors;
    GetParents(transform, ancestors);
    return ancestors;
}

int GetNumParents(const Transform& t) {
    return t.Parent() ? GetNumParents(*t.Parent()) + 1 : 0;
}

void GetParents(const Transform& t, Transforms& parents, int maxLevels) {
    Ref<Transform> parent = t.Parent();
    for (int level = 0; parent && (maxLevels <= 0 || level < maxLevels); ++level) {
        parents.push_back(parent);
        parent = parent->Parent();
    }
}

Ref<Transform> GetParent(Transform& t, int maxLevels) {
    Ref<Transform> ancestor = t;
    for (int levels = maxLevels > 0 ? maxLevels : GetNumParents(t); ancestor && levels > 0; --levels) {
        ancestor = ancestor->Parent();
    }
    return ancestor;
}

bool IsDescendentOf(const Transform& current, const Transform& ancestor) {
    return &current != &ancestor && current.GetObject().IsWithin(ancestor.GetObject());
}

Transforms GetAllDescendents(Transform& current) {
    Transforms family;
    AppendFamily(current, family);
    return family;
}

Transforms FindAllInChildren(Transform& current, std::string_view name) {
    Transforms found;
    FindAllInChildrenList(current, name, found);
    return found;
}

Transforms& FindAllInChildrenList(Transform& current, std::string_view name, Transforms& transforms) {
    std::ranges::copy_if(GetAllDescendents(current), std::back_inserter(transforms),
                         [name](Ref<Transform> t) { return t->GetObject().name == name; });
    return transforms;
}

std::string HierarchyPath(Ref<Transform> t, bool includeSceneName, int maxLevels) {
    if (!t) {
        return "Transform was null";
    }
    Transforms ancestors;
    GetParents(*t, ancestors, maxLevels);
    std::string path = includeSceneName ? std::string(Scenes::ActiveName()) + '/' : "";
    for (const Ref<Transform> ancestor : ancestors | std::views::reverse) {
        path.append(ancestor->GetObject().name).append("/");
    }
    return path + t->GetObject().name;
}

Ref<SceneObject> detail::FindBreadthFirst(const Transform& current, const std::function<bool(SceneObject&)>& matches) {
    std::deque<SceneObject*> queue;
    std::ranges::copy_if(current.GetObject().Children(), std::back_inserter(queue), &SceneObject::IsActiveInHierarchy);
    for (; !queue.empty(); queue.pop_front()) {
        if (matches(*queue.front())) {
            return queue.front();
        }
        std::ranges::copy(queue.front()->Children(), std::back_inserter(queue));
    }
    return nullptr;
}

Ref<Transform> FindInChildren(const Transform& current, std::string_view name) {
    const auto found =
        detail::FindBreadthFirst(current, [name](const SceneObject& object) { return object.name == name; });
    return found ? &found->GetTransform() : nullptr;
}

void ChangeLayersRecursively(Transform& transform, std::string_view layerName) {
    ChangeLayersRecursively(transform, Layers::Named(layerName));
}

void ChangeLayersRecursively(Transform& transform, int layerIndex) {
    for (const Ref<Transform> member : GetAllDescendents(transform)) {
        member->GetObject().layer = layerIndex;
    }
}

void DestroyAllChildren(Transform& transform, bool includeInactive) {
    for (SceneObject* child : transform.GetObject().Children() | std::views::reverse) {
        if (includeInactive || child->IsActiveInHierarchy()) {
            Destroy(child);
        }
    }
}

void DestroyAllChildrenImmediate(Transform& transform) {
    const Transforms children = GetChildren(transform);
    for (const Ref<Transform> child : children | std::views::reverse) {
        child->GetObject().SetActive(false);
        child->GetObject().SetParent(nullptr);
        Destroy(child->GetObject());
    }
}

void DestroyAllChildrenAutomatic(Transform& transform) {
    DestroyAllChildren(transform, true);
}

}  // namespace Tolva::Extensions::TransformExtentions
