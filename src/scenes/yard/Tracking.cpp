#include "scenes/yard/Tracking.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"

using namespace engine;

void CameraDrift::OnLateUpdate() {
    constexpr float kEagerness = 4;
    GetTransform().SetPosition(Lerp(GetTransform().Position(), Goal(), 1 - std::exp(-kEagerness * Time::Delta())));
}

void WorldPin::OnLateUpdate() {
    const Vector3 pixel = Camera::Main()->WorldToScreenPoint(anchor->Position() + offset);
    GetTransform().SetPosition({pixel.x, pixel.y, 0});
    sign->SetActive(anchor->GetObject().IsActiveInHierarchy());
}
