// A pooled "+$4.0" that drifts away from a spring and then returns to its pool.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class WorldText;
}
class PoolObject;

class MoneyTextController : public engine::Component {
public:
    engine::Ref<PoolObject> poolObject;
    engine::Ref<engine::WorldText> amountText;
    // How far the text travels.
    engine::Vector3 movementTarget{0};
    std::vector<engine::Ref<engine::WorldText>> textToFade;

    // An amount within 0.05 of the one shown leaves the text as it is.
    void SetText(float moneyAmount);
    void TextAnimation(engine::Vector3 startPos, float moneyAmount, float time);
    void FadeAnimation(engine::Vector3 offset, float time);
    // Begins half a second from now.
    void Fade(float target, float time);
    void Despawn();

    void OnCreate() override;

private:
    void EndFades(bool complete);

    float _amount = -1;
    // Kept, because searching all tweens on every bounce would grow with the square of the number of balls.
    std::vector<engine::Tween> fades;
};
