// The sky that the arena floats in: drifting clouds and a few sparkles. It hangs from the camera, far behind the board.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/Material.h"
#include "scenes/playfield/PlayfieldContent.h"

namespace engine {
class Camera;
}

class Backdrop : public engine::Component {
public:
    explicit Backdrop(engine::Camera& camera) : camera(camera) {}

    void Paint(const Palette& palette) const;

    void OnAttach() override;
    void OnUpdate() override;

private:
    struct Cloud {
        engine::Ref<engine::Transform> transform;
        engine::MaterialPtr material;
    };

    void AddSparkles() const;

    engine::Ref<engine::Camera> camera;
    std::vector<Cloud> clouds;
};
