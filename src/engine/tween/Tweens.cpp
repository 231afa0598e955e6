/*
 * Turns each request into a TweenState and hands it to the shared runner. The transform tweens go
 * through Pose and Property, which wrap a getter and a setter as handlers on four channels, and
 * end in Channels. Nothing is read or written here: the first Show past the delay reads the start
 * value.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Shared.h"
#include "engine/tween/TweenRunner.h"

namespace engine::Tweens {
namespace {

// Get and Set are template arguments, so each lambda captures no more than a reference to the
// transform.
template <auto Get, auto Set, class T>
Tween Pose(Transform& target, T end, float seconds, TweenBlend blend = TweenBlend::Straight) {
    const auto get = [&target] { return (target.*Get)(); };
    const auto set = [&target](T value) { (target.*Set)(value); };
    return Property(target, get, set, end, seconds, blend);
}

}  // namespace

// A negative time becomes zero, and such a tween lands on its end value the first time it is
// shown.
Tween Channels(Ref<const Object> target, Handler<Vector4&> read, Handler<Vector4> write, Vector4 end, float seconds,
               TweenBlend blend) {
    // The named fields have to keep the order in which TweenState declares them.
    return Shared<TweenRunner>().Start({.target = target,
                                        .duration = std::max(0.0f, seconds),
                                        .blend = blend,
                                        .end = end,
                                        .write = std::move(write),
                                        .read = std::move(read)});
}

Tween Move(Transform& target, Vector3 end, float seconds) {
    return Pose<&Transform::Position, &Transform::SetPosition>(target, end, seconds);
}

Tween MoveLocal(Transform& target, Vector3 end, float seconds) {
    return Pose<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, end, seconds);
}

Tween Scale(Transform& target, Vector3 end, float seconds) {
    return Pose<&Transform::LocalScale, &Transform::SetLocalScale>(target, end, seconds);
}

// From 350 to 10 the difference of -340 becomes 20, so half of the way writes 360; the last write
// is 10, the end as given.
Tween Rotate(Transform& target, Vector3 degrees, float seconds) {
    return Pose<&Transform::Euler, &Transform::SetEuler>(target, degrees, seconds, TweenBlend::ShortestAngles);
}

Tween RotateLocal(Transform& target, Vector3 degrees, float seconds) {
    return Pose<&Transform::LocalEuler, &Transform::SetLocalEuler>(target, degrees, seconds,
                                                                   TweenBlend::ShortestAngles);
}

// It has no length until steps are added, so add them before the next Normal advance: left empty,
// it completes there.
Tween Sequence(Ref<const Object> owner) {
    return Shared<TweenRunner>().Start({.target = owner});
}

void Kill(const Object& target, bool complete) {
    Shared<TweenRunner>().Kill(target, complete);
}

bool IsPlaying(const Object& target) {
    return Shared<TweenRunner>().IsPlaying(target);
}

}  // namespace engine::Tweens
