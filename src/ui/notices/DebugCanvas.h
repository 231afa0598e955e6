// Hides its object from everyone but developers.
#pragma once

#include "engine/core/Component.h"

class DebugCanvas : public engine::Component {
public:
    void OnStart() override;
};
