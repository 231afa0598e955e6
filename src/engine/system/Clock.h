// The wall clock behind `DateTime::Now`. Frame time is a separate matter: see `Time`.
#pragma once

#include "engine/system/DateTime.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime LocalNow() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime LocalNow() const override { return DateTime::LocalAt(std::chrono::system_clock::now()); }
};

// Stands still until it is moved, and reads the same in every time zone.
class ManualClock final : public Clock {
public:
    DateTime LocalNow() const override { return now; }
    void Set(DateTime time) { now = time; }
    // Backward when negative.
    void Advance(std::chrono::duration<double> span) { now = now + std::chrono::round<DateTime::Duration>(span); }

private:
    DateTime now{2025, 5, 12, 9};
};

}  // namespace engine
