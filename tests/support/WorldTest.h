/*
 * Fixture that runs frames directly on a world, without an application around it.
 */
#pragma once

#include "engine/core/World.h"
#include "support/FrameTest.h"

// A world with no devices.
class WorldTest : public FrameTest {
protected:
    void Frame(float seconds = kFrame) override { world.Frame(seconds, driver); }

    engine::FrameDriver driver;
    engine::World world;
};
