// Game time. It advances only with frames, so the same frames always give the same play.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    Time() { current = this; }
    ~Time();
    Time(const Time&) = delete;
    Time& operator=(const Time&) = delete;

    static constexpr float kFixedDelta = 0.02f;
    static constexpr float kLongestFrame = 1.0f / 3;

    // Scaled seconds since the last frame; inside a physics step, the step's length.
    static float Delta();
    static float UnscaledDelta();
    // Scaled seconds since the application started.
    static double Now();
    // Seconds since the application started, whatever the time scale.
    static double Realtime();
    static std::int64_t FrameCount();

    static float Scale();
    // 0 stops game time, and the physics steps with it. Takes effect with the next frame.
    static void SetScale(float scale);

private:
    friend class World;

    void BeginFrame(float realSeconds);
    // False once the steps have caught up with the frame.
    bool BeginFixedStep();
    // The running world's, which is read many times a frame.
    static Time& Running();

    static constinit inline Time* current = nullptr;

    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double realtime = 0;
    std::int64_t frames = 0;
    std::int64_t fixedSteps = 0;
    bool inFixedStep = false;
};

}  // namespace engine
