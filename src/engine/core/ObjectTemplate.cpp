/*
 * Creates an object with the template's name, under the parent if one is given, and lets the
 * template fill it in.
 */
#include "engine/core/ObjectTemplate.h"

namespace engine {

SceneObject& Instantiate(const ObjectTemplate& original, Ref<SceneObject> parent) {
    if (!original) {
        throw std::invalid_argument("the object template is empty");
    }
    const BuildScope scope;
    SceneObject& object = parent ? parent->AddChild(original.name) : SceneObject::Create(original.name);
    original.build(object);
    return object;
}

SceneObject& Instantiate(const ObjectTemplate& original, Vector3 position, Quaternion rotation,
                         Ref<SceneObject> parent) {
    // Outlasts the scope inside the call below, so it is still open while position and rotation
    // are set.
    const BuildScope scope;
    SceneObject& object = Instantiate(original, parent);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    return object;
}

}  // namespace engine
