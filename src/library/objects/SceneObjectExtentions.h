#pragma once

#include <algorithm>
#include <typeinfo>

#include "engine/physics/LayerMask.h"
#include "library/objects/ComponentExtension.h"

namespace Tolva::Extensions::SceneObjectExtentions {

// Adds a copy of `toAdd`, whose callbacks run once it holds the copied values.
template <class T>
engine::Ref<T> AddComponent(engine::SceneObject& go, const T& toAdd) {
    const engine::BuildScope scope;
    return ComponentExtension::GetCopyOf(go.AddComponent<T>(), toAdd);
}

template <class T>
engine::Ref<T> GetComponentNoAlloc(const engine::SceneObject& go) {
    return go.GetComponent<T>();
}

// The first component of exactly that type.
inline engine::Ref<engine::Component> GetComponentNoAlloc(const engine::SceneObject& go,
                                                          const std::type_info& componentType) {
    const auto components = go.Components();
    const auto found = std::ranges::find_if(components, [&](const auto& held) {
        const engine::Component& component = *held;
        return typeid(component) == componentType;
    });
    return found == components.end() ? nullptr : found->get();
}

inline bool IsInLayerMask(const engine::SceneObject& go, engine::LayerMask layerMask) {
    return engine::Includes(layerMask, go.layer);
}

}  // namespace Tolva::Extensions::SceneObjectExtentions
