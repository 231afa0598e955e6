// Shows the frame rate, up to 300, in the text on the same object. Frames in which no game time passes do not count.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace Tolva::Utilities {

class FPSCounter : public engine::Component {
public:
    enum class Modes { Instant, MovingAverage, InstantAndMovingAverage };

    float updateInterval = 0.3f;
    Modes mode = Modes::Instant;

    void OnStart() override;
    void OnUpdate() override;

private:
    void CloseInterval();
    void Show();

    float framesAccumulated = 0;
    float framesDrawnInTheInterval = 0;
    float timeLeft = 0;
    engine::Ref<engine::Text> text;
    int currentFPS = 0;
    int totalFrames = 0;
    int average = 0;
};

}  // namespace Tolva::Utilities
