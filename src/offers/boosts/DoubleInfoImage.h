// The badge of a running boost, with its ring and the seconds left. It stays until the boost's owner hides it.
#pragma once

#include "offers/boosts/RewardedInfoImageManager.h"

namespace engine {
class Text;
}

class DoubleInfoImage : public RewardedInfoImageManager {
public:
    engine::Ref<engine::SceneObject> imageObject;
    engine::Ref<engine::Text> timerText;

    void EnableImage(bool enable);

private:
    void ShowTimeLeft() override;
};
