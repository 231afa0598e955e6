#pragma once

#include "engine/tween/Tween.h"

namespace Tolva {

// Which of the engine's callbacks drives a behaviour.
enum class UpdateType { Update, FixedUpdate, LateUpdate };

constexpr engine::TweenUpdate ToTweenUpdate(UpdateType type) {
    switch (type) {
        case UpdateType::FixedUpdate:
            return engine::TweenUpdate::Fixed;
        case UpdateType::LateUpdate:
            return engine::TweenUpdate::Late;
        default:
            return engine::TweenUpdate::Normal;
    }
}

// Gives a kind of component a Tick, called from the callback that `updateType` names.
template <class Base>
class Ticking : public Base {
public:
    UpdateType updateType = UpdateType::Update;

    void OnUpdate() final { TickIn(UpdateType::Update); }
    void OnFixedUpdate() final { TickIn(UpdateType::FixedUpdate); }
    void OnLateUpdate() final { TickIn(UpdateType::LateUpdate); }

private:
    virtual void Tick() = 0;

    void TickIn(UpdateType callback) {
        if (callback == updateType) {
            Tick();
        }
    }
};

}  // namespace Tolva
