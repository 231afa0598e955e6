/*
 * Turns a camera's placement and lens settings into matrices for drawing and for converting
 * points. Enabled cameras list themselves in Drawables, where Main looks for them. Aim fills a
 * view for the renderer and is the only user of the sway; point conversions and GetFrustum leave
 * it out, so they stay steady while the picture shakes.
 */
#include "engine/graphics/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/graphics/Drawables.h"
#include "engine/graphics/Picture.h"
#include "engine/system/Screen.h"

namespace engine {

Camera* Camera::Main() {
    Camera* lowest = nullptr;
    for (Camera* camera : Shared<Drawables>().cameras) {
        // On equal depth the camera enabled first wins, since only a strictly lower one replaces
        // it.
        if (camera->targetDisplay == 0 && (!lowest || camera->depth < lowest->depth)) {
            lowest = camera;
        }
    }
    return lowest;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector4 seen = WorldToEye(GetTransform().Rotation()) * Vector4(world, 1);
    const Vector4 clip = Projection(Screen::Size()) * seen;
    // Dividing by w gives -1 to 1, which becomes 0 to 1. A point level with the camera has w = 0
    // and is put in the middle instead of dividing by zero. The z comes from eye space, so it
    // remains a distance.
    return {clip.w == 0 ? Vector2(0.5f) : Vector2(clip) / clip.w * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToViewportPoint(world) * Vector3(Screen::Size(), 1);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return screen / Vector3(Screen::Size(), 1);
}

Frustum Camera::GetFrustum() const {
    return Frustum(Projection(Screen::Size()) * WorldToEye(GetTransform().Rotation()));
}

void Camera::Aim(View& view, Vector2 displaySize) const {
    const Quaternion rotation = GetTransform().Rotation() * Sway();
    const Matrix4 projection = Projection(displaySize);
    view.worldToClip = projection * WorldToEye(rotation);
    view.eye = Vector4(GetTransform().Position(), 1);
    view.right = rotation * kRight;
    view.up = rotation * kUp;
    // Pixels covered by one unit at distance 1: a 60 degree view on 1080 rows gives about 1.732 *
    // 540 = 935.
    view.pixelsPerUnit = projection[1].y * displaySize.y / 2;
    view.light = light;
}

void Camera::OnEnable() {
    Shared<Drawables>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Shared<Drawables>().cameras, this);
}

Matrix4 Camera::Projection(Vector2 displaySize) const {
    const float aspect = displaySize.x / displaySize.y;
    const float height = nearClip * std::tan(glm::radians(fieldOfView) / 2);
    // With narrowestAspect 1.5 on a square display, both halves grow by 1.5, so the width matches
    // that of a 1.5 display. Wider displays keep a factor of 1.
    const Vector2 half = Vector2(aspect, 1) * height * std::max(narrowestAspect / aspect, 1.0f);
    const Matrix4 lens = glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    // Applied after the lens, the shift is multiplied by w and so moves every depth equally. Clip
    // space is 2 wide, hence the doubling.
    return glm::translate(Matrix4(1), Vector3(lensShift * 2.0f, 0)) * lens;
}

Matrix4 Camera::WorldToEye(Quaternion rotation) const {
    // The translation acts first and the inverse rotation second; the object's scale plays no
    // part.
    return glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -GetTransform().Position());
}

// Waves whose lengths share no measure, so that the sway never seems to repeat.
Quaternion Camera::Sway() const {
    const double time = Time::Now() * noise.frequencyGain;
    // Worked out in double, so that the phase stays fine after a long run. Each sum lies within -2
    // to 2, which the half below brings to -1 to 1.
    const Vector3 waves(glm::sin(glm::dvec3(19.1, 23.7, 13.3) * time) + glm::sin(glm::dvec3(31.9, 11.3, 27.1) * time));
    return FromEuler(waves * 0.5f * noise.amplitudeGain);
}

}  // namespace engine
