// Turns the events of a window, a script or a test into the per-frame picture that `Input` shows.
// Events take effect at a later `BeginFrame`, in the order given, and no press or release is ever skipped.
#pragma once

#include <bitset>
#include <span>
#include <variant>
#include <vector>

#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

class InputState {
public:
    void Press(int finger, Vector2 position);
    void Move(int finger, Vector2 position);
    void Release(int finger, Vector2 position);
    void TurnWheel(float notches, Vector2 position);
    void SetKey(Key key, bool down);
    // Cancels every touch and lets go of every key: a window without focus never hears of their release.
    void CancelAll();

    void BeginFrame();

    std::span<const Touch> Touches() const { return touches; }
    Vector2 PointerPosition() const { return pointer; }
    float WheelDelta() const { return wheel; }
    bool KeyWentDown(Key key) const { return keysPressed[static_cast<std::size_t>(key)]; }

private:
    struct KeyChange {
        Key key;
        bool down;
    };
    struct WheelTurn {
        float notches;
        Vector2 position;
    };
    struct Cancellation {};
    using Event = std::variant<Touch, KeyChange, WheelTurn, Cancellation>;
    using KeySet = std::bitset<32>;

    // Each is false when the event would hide an earlier one of this frame, and has to wait for the next.
    bool Apply(const Touch& event);
    bool Apply(KeyChange event);
    bool Apply(WheelTurn event);
    bool Apply(Cancellation event);

    std::vector<Event> pending;
    std::vector<Touch> touches;
    Vector2 pointer{0};
    float wheel = 0;
    KeySet keysPressed;
    KeySet keysHeld;
};

}  // namespace engine
