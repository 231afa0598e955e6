// The income per second under the balance. Small figures are rounded to steps, large ones cut to whole numbers.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}
class Upgrade;

class IncomeInfoTextController : public engine::Component {
public:
    engine::Ref<engine::Text> incomeInfoText;
    // Its value is shown until the first figure arrives.
    engine::Ref<Upgrade> incomeUpgrade;
    // The step below `maxCommaIncome`, in tenths.
    int roundNumber = 5;
    int maxCommaIncome = 100;
    std::string prefix = "$";
    std::string endText = "/sec";
    float scaleAnimationConstant = 1.2f;

    void ChangeText(float newIncome);
    void ChangeTextInitially();
    void ChangeTextAnimation() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    float RoundToStep(float income) const;

    engine::Vector3 _initInfoTextScale{1};
    std::string line;
};
