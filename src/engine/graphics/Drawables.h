#pragma once

#include <vector>

#include <boost/intrusive/list.hpp>

#include "engine/graphics/Renderer.h"

namespace engine {

class Camera;

// The running cameras and renderers, which enter and leave by themselves. Reached through Shared<Drawables>().
struct Drawables {
    std::vector<Camera*> cameras;
    boost::intrusive::list<Renderer, boost::intrusive::constant_time_size<false>> renderers;
};

}  // namespace engine
