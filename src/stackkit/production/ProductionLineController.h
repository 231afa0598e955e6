// A conveyor: objects ride along its spline at one speed. A rider is rolled a quarter turn about the path.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Spline;
}

namespace Tolva::Packages {
class Stackable;
}

class ProductionLineController : public engine::Component {
public:
    static constexpr float kRiderRoll = 90;

    // When not set, that of the same object.
    engine::Ref<engine::Spline> spline;
    float lineSpeed = 1;

    engine::Ref<engine::Spline> GetSpline() const { return spline; }
    void GetObjectOnLine(engine::SceneObject& obj) const;
    // The object stops at once.
    static void RemoveObjectFromLine(const engine::SceneObject& obj);
    // Frees an item from its stack and from the line. A riding stack ends with its last item; no other stack does.
    static void Disembark(Tolva::Packages::Stackable& item);

    void OnCreate() override;
};
