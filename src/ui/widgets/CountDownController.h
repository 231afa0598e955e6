// Fills an image over a stretch of game time, and then calls back once.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
}

class CountDownController : public engine::Component {
public:
    // May be none.
    engine::Ref<engine::Image> countDownImage;
    float time = 0;
    float timer = 0;
    bool start = false;

    // A countdown that is running keeps the time that has passed, and its earlier callbacks.
    void StartTimer(float newTime, const engine::Handler<>& startMethod = {});
    void SetImagePercent(float percent) const;

    void OnUpdate() override;

private:
    void Finish();
    void ShowImage(bool shown) const;

    engine::Signal<> callbacks;
};
