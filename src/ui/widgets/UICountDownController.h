// Counts down in physics steps, as a shrinking ring and as a text such as 01:02:05, 02:05 or 07.
#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ButtonClickAnimation;

class UICountDownController : public engine::Component {
public:
    // Each of these three may be none. The animator pulses on every change in the last ten seconds.
    engine::Ref<engine::Text> countDownText;
    engine::Ref<engine::Image> countDownImage;
    engine::Ref<ButtonClickAnimation> animator;
    bool countDown = false;
    float timer = 0;
    float requiredTime = 0;
    engine::Signal<> CountDownStarted;
    engine::Signal<> CountDownFinished;

    void StartCountDown(float startTime, float totalTimeInSec);
    void StopCountDown();
    // Stops without raising `CountDownFinished`.
    void DisableImage();
    void SetCountDownImageFillAmount(float amount);
    void TimerChanged();
    void SetText(std::string_view text, bool animate);
    float RemainingTime() const { return requiredTime - timer; }

    void OnFixedUpdate() override;

private:
    void SetCounting(bool counting);
};
