#include "playtest/State.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "template/save/SaveManager.h"

using namespace engine;

namespace playtest {

std::string DescribeState() {
    nlohmann::ordered_json state;
    state["scene"] = Scenes::ActiveName();
    state["time"] = std::round(Time::Now() * 100) / 100;
    if (const auto save = SaveManager::Instance()) {
        state["money"] = save->GetMoney();
        state["tickets"] = save->GetTicketCount();
    }
    return state.dump();
}

}  // namespace playtest
