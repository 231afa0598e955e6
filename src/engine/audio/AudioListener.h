#pragma once

#include "engine/core/Component.h"

namespace engine {

// Sound is heard only while at least one listener is enabled. Unheard sources play on.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
