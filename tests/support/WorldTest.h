#pragma once

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/World.h"
#include "support/LogRecord.h"

// A world with no devices. The test fails if more or fewer callbacks threw than it expects.
class WorldTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void TearDown() override {
        EXPECT_EQ(engine::CallbackFailureCount(), expectedFailures) << testing::PrintToString(log.errors);
    }

    void Frame(float seconds = kFrame) { world.Frame(seconds, driver); }

    void Wait(float seconds) {
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            Frame();
        }
    }

    // A component on a new root object.
    template <class T, class... Args>
    static T& Add(Args&&... arguments) {
        return engine::SceneObject::Create("Object").AddComponent<T>(std::forward<Args>(arguments)...);
    }

    LogRecord log;
    int expectedFailures = 0;
    engine::FrameDriver driver;
    engine::World world;
};
