// Looks along its object's +z. Screen points are pixels from the bottom left corner and viewport points run from 0 to
// 1; the z of both is the distance in front of the camera.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/graphics/Atmosphere.h"
#include "engine/graphics/Bounds.h"

namespace engine {

struct View;

// Sways the picture without moving the camera's object.
struct CameraNoise {
    // About the sway's size in degrees.
    float amplitudeGain = 0;
    float frequencyGain = 1;
};

class Camera : public Component {
public:
    // Vertical, in degrees.
    float fieldOfView = 60;
    // On a display narrower than this (width over height) the view grows taller, so that its sides lose nothing.
    float narrowestAspect = 0;
    // Slides the picture, in shares of the display's width and height.
    Vector2 lensShift{0};
    float nearClip = 0.3f;
    float farClip = 500;
    // Bit n shows layer n.
    int cullingMask = ~0;
    int targetDisplay = 0;
    // Cameras of greater depth are drawn over the others; only the lowest on a display draws its sky.
    float depth = 0;
    Sky sky;
    Light light;
    CameraNoise noise;

    // The enabled camera of lowest depth on the first display, or none.
    static Camera* Main();

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Frustum GetFrustum() const;

    // Points a view the way this camera looks, for a display of that many pixels.
    void Aim(View& view, Vector2 displaySize) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Matrix4 Projection(Vector2 displaySize) const;
    Matrix4 WorldToEye(Quaternion rotation) const;
    Quaternion Sway() const;
};

}  // namespace engine
