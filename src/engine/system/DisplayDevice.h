// The displays that pictures are shown on. Display 0 is the main one.
#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace engine {

class RenderDevice;

class DisplayDevice {
public:
    virtual ~DisplayDevice() = default;

    // Opens or closes extra displays until there are `count` in all.
    virtual void SetDisplayCount(int count) = 0;
    // Aims the renderer at the display and gives its size in pixels; none while nobody could see it.
    virtual std::optional<glm::ivec2> BeginPicture(int display) = 0;
    virtual RenderDevice& Renderer() = 0;
    virtual void ShowPicture(int display) = 0;
};

}  // namespace engine
