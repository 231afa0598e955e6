// Counts the taps of one visit to a stage, and reports them when the visit ends.
#pragma once

#include "template/Singleton.h"

class ClickCounter : public Tolva::Singleton<ClickCounter> {
public:
    int clickCount = 0;
    engine::Signal<> Clicked;

    void Click();
    void Event() const;

    void OnDestroy() override { Event(); }
};
