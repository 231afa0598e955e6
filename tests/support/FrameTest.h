#pragma once

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "support/LogRecord.h"

// The base of the fixtures that run frames. The test fails if more or fewer callbacks threw than it expects.
class FrameTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void TearDown() override { EXPECT_EQ(CallbackFailures(), expectedFailures) << testing::PrintToString(log.errors); }

    virtual void Frame(float seconds = kFrame) = 0;
    virtual int CallbackFailures() const { return engine::CallbackFailureCount(); }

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
};
