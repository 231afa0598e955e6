// Shows what is left to pay at a station. A new price shows with the next change of what was paid.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class WorldText;
}

class MoneyTaker;

class MoneyTakerUI : public engine::Component {
public:
    engine::Ref<MoneyTaker> moneyTaker;
    engine::Ref<engine::WorldText> moneyText;

    void UpdateMoneyText() const;

    void OnEnable() override;
    void OnStart() override { UpdateMoneyText(); }
};
