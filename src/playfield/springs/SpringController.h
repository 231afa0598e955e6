// Squashes a spring as its ball comes near, and pays for the bounce when the ball turns within its reach.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class MeshRenderer;
}

class Ball;

class SpringController : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> meshRenderer;
    // From the spring's foot to the ball's surface: at full squash, and where its reach ends.
    float minDistance = 0;
    float maxDistance = 1;
    // After a bounce, the sound plays once the squash has relaxed below this weight out of 100.
    float springSoundPercentage = 0;

private:
    // What a frame reads lies together, beside the fields above: a thousand springs that each took a cache line more
    // would no longer fit the cache.
    //
    // Kept from the ball, whose radius is set when it is built, so that a frame does not have to visit it. The
    // transform reads as none with the ball.
    engine::Ref<engine::Transform> ballAt;
    float ballRadius = 0;
    float currentBallDistance = 0;
    float lastSpringValue = 0;
    // Paid, with the sound still to come.
    bool ballHit = false;

public:
    // Optional. It slides into place when the spring is enabled.
    engine::Ref<engine::Transform> meshTransform;
    // The place of its couple in the board's list of all couples.
    int springIndex = 0;
    // Raised after the pay.
    engine::Signal<> BallArrived;
    engine::Signal<> BallChanged;

    engine::Ref<::Ball> Ball() const { return ball; }
    // None frees the spring.
    void SetBall(engine::Ref<::Ball> newBall);
    void OnBallDirectionChanged();

    float MinDistance() const { return minDistance * GetTransform().LocalScale().z; }
    float MaxDistance() const { return maxDistance * GetTransform().LocalScale().z; }
    static float MoneyAmount();

    void SetScale(float scale, float time);
    void SetSpringDistanceFromCenter(engine::Vector3 center, float distance);
    void SetTransform(engine::Vector3 position, engine::Vector3 angle);
    void SetSpringBlendShape(float weight) const;
    void EnableAnimation();

    void OnCreate() override;
    void OnEnable() override { EnableAnimation(); }
    void OnUpdate() override;

private:
    void MeasureDistance();
    void Squash();
    void MoveTo(engine::Vector3 position);

    engine::Ref<::Ball> ball;
    engine::Vector3 _initLocalPos{0};
    engine::Tween moving;
    engine::Tween turning;
    // Nothing else tweens the slide, so this is all that a new slide-in has to stop.
    engine::Tween sliding;
};
