// A recipe for a scene object, of which any number can be made.
#pragma once

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"

namespace engine {

struct ObjectTemplate {
    std::string name;
    // Gets an empty, active object. It may deactivate it, and its components then wait for their first activation.
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// The new object is built and placed before any of its callbacks runs. An empty template throws.
SceneObject& Instantiate(const ObjectTemplate& original, Ref<SceneObject> parent = nullptr);
SceneObject& Instantiate(const ObjectTemplate& original, Vector3 position, Quaternion rotation,
                         Ref<SceneObject> parent = nullptr);

}  // namespace engine
