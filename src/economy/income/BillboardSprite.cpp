/*
 * Aims the object's +z at the main camera with its head down, and leaves it alone when there is no
 * camera.
 */
#include "economy/income/BillboardSprite.h"

#include "engine/graphics/Camera.h"

using namespace engine;

void BillboardSprite::Calculate() const {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return;
    }
    GetTransform().LookAt(camera->GetTransform().Position(), -kUp);
    // Half a turn about x reverses both y and z, which rights it.
    if (flip) {
        GetTransform().Rotate({180, 0, 0});
    }
}
