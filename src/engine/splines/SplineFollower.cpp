/*
 * Moves `percent` on in each update and places the object from the spline's sample there; Rebuild
 * does the placing alone and leaves `percent` as it is.
 */
#include "engine/splines/SplineFollower.h"

#include "engine/core/Time.h"
#include "engine/splines/Spline.h"

namespace engine {

void SplineFollower::Rebuild() const {
    if (spline) {
        const auto [position, rotation] = spline->Evaluate(percent);
        GetTransform().SetPosition(position + rotation * Vector3(offset, 0));
        GetTransform().SetRotation(rotation * FromEuler(rotationOffset));
    }
}

void SplineFollower::OnUpdate() {
    if (!follow || !spline) {
        return;
    }
    if (const float length = spline->Length(); length > 0) {
        // Dividing by the length turns units into a share: speed 2 for 0.5 s on a length of 10
        // adds 0.1.
        const float reached = percent + followSpeed * Time::Delta() / length;
        // When looping, 1.05 becomes 0.05, and -0.05 becomes 0.95 for a negative speed.
        percent = loops ? glm::fract(reached) : Clamp01(reached);
    }
    Rebuild();
}

}  // namespace engine
