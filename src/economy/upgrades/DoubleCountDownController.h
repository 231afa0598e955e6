// Fills images with the wait of the timed card on the same object, and shows them only during it.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
}
class UpgradeButtonWithTimer;

class DoubleCountDownController : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> countDownImages;

    void SetPercent(float percent);
    void EnableImages() { ShowImages(true); }
    void DisableImages() { ShowImages(false); }

    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowImages(bool show) const;

    engine::Ref<UpgradeButtonWithTimer> _upgradeButtonWithTimer;
};
