// Shows a countdown as the fill of the image on its own object.
#pragma once

#include "engine/canvas/Image.h"

class TimerIndicator : public engine::Component {
public:
    void SetFillAmount(float amount) const { indicator->fillAmount = amount; }
    void Reset() const { SetFillAmount(0); }

    void OnCreate() override { indicator = GetComponent<engine::Image>(); }

private:
    engine::Ref<engine::Image> indicator;
};
