/*
 * Each frame eases the camera towards its goal, projects world anchors onto the canvas, and fades
 * signs by where the player stands.
 */
#include "scenes/yard/Tracking.h"

#include <cmath>

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "stackkit/player/Player.h"

using namespace engine;

void CameraDrift::OnLateUpdate() {
    constexpr float kEagerness = 4;
    // The exponential keeps the pace the same at any frame rate: 1/60 s covers about 6% of the
    // gap.
    GetTransform().SetPosition(Lerp(GetTransform().Position(), Goal(), 1 - std::exp(-kEagerness * Time::Delta())));
}

void WorldPin::OnLateUpdate() {
    const Vector3 pixel = Camera::Main()->WorldToScreenPoint(anchor->Position() + offset);
    GetTransform().SetPosition({pixel.x, pixel.y, 0});
    sign->SetActive(anchor->GetObject().IsActiveInHierarchy());
}

void SignFade::OnStart() {
    player = FindFirst<Player>()->GetTransform();
}

void SignFade::OnUpdate() {
    // Measured from the spot in x and z; -z is down the screen, so the zone reaches 2.4 in front
    // and only 0.25 behind.
    constexpr Rect kInFront{{-1.6f, -2.4f}, {1.6f, 0.25f}};
    const Vector3 away = player->Position() - spot;
    sign->alpha = Lerp(sign->alpha, kInFront.Contains({away.x, away.z}) ? 0.15f : 1.0f, 12 * Time::Delta());
}
