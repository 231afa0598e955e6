// Starts tweens. Each begins from the value that its target has when it first advances. They come from a pool.
#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

// How a tween gets from one value to another; every value travels as four numbers.
enum class TweenBlend : std::uint8_t { Straight, ShortestAngles };

// The ways between a tweened type and those four numbers.
inline Vector4 ToChannels(float value) {
    return {value, 0, 0, 0};
}
inline Vector4 ToChannels(Vector2 value) {
    return {value, 0, 0};
}
inline Vector4 ToChannels(Vector3 value) {
    return {value, 0};
}

template <class T>
T FromChannels(Vector4 channels) {
    if constexpr (std::is_same_v<T, float>) {
        return channels.x;
    } else {
        return T(channels);
    }
}

namespace Tweens {

Tween Channels(Ref<const Object> target, Handler<Vector4&> read, Handler<Vector4> write, Vector4 end, float seconds,
               TweenBlend blend);

// Any float or vector: `get()` gives the start value and `set(value)` is called on every advance.
template <class T, class Get, class Set>
Tween Property(Ref<const Object> target, Get get, Set set, T end, float seconds,
               TweenBlend blend = TweenBlend::Straight) {
    return Channels(target, {target, [get](Vector4& value) { value = ToChannels(T(get())); }},
                    {target, [set](Vector4 value) { set(FromChannels<T>(value)); }}, ToChannels(end), seconds, blend);
}

template <class T, class Set>
Tween Value(Ref<const Object> target, T start, T end, float seconds, Set set) {
    const auto get = [start] { return start; };
    return Property(target, get, set, end, seconds);
}

Tween Move(Transform& target, Vector3 end, float seconds);
Tween MoveLocal(Transform& target, Vector3 end, float seconds);
Tween Scale(Transform& target, Vector3 end, float seconds);
// To Euler angles, each by the shorter way round.
Tween Rotate(Transform& target, Vector3 degrees, float seconds);
Tween RotateLocal(Transform& target, Vector3 degrees, float seconds);

// An empty sequence. Its steps keep their own eases, and follow the sequence's update mode.
Tween Sequence(Ref<const Object> owner);

// Kills the target's tweens and sequences, though not its steps in the sequences of others. These two look through
// every tween: what restarts its own tween often, as every ball and spring does, keeps its Tween and kills that.
void Kill(const Object& target, bool complete = false);
bool IsPlaying(const Object& target);

}  // namespace Tweens
}  // namespace engine
