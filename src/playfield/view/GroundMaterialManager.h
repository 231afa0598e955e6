// Paints the floor.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "playfield/view/GroundColorInfo.h"

namespace engine {
class MeshRenderer;
}

class GroundMaterialManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> m_renderer;
    // Lets the sky and the walls follow the floor.
    engine::Signal<const GroundColor&> Painted;

    void SetGroundColor(engine::Color color, engine::Color shadowColor);
};
