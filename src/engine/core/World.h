// The running engine without its devices: it owns the scene and all shared state, and knows the order of a frame.
// One exists at a time. When it ends, every component is disabled and destroyed first, and the shared state after.
#pragma once

#include <cstdint>

#include "engine/core/Shared.h"

namespace engine {

// The places in a frame where the devices come in.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;

    virtual void ReadInput() {}
    // Once for each physics step, after the components' callbacks.
    virtual void StepBodies() {}
    virtual void Draw() {}
};

class World {
public:
    explicit World(std::uint32_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Throws only what a scene's builder or the driver throws; the failures of callbacks are logged and counted.
    void Frame(float realSeconds, FrameDriver& driver);
    // Tells every running component that has started.
    void ChangeFocus(bool focused);
    // Loads a scene that was asked for, without waiting for the end of a frame. Not for use inside one.
    void LoadPendingScene();

private:
    SharedStore shared;
};

}  // namespace engine
