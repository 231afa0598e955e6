/*
 * Takes a JSON snapshot of the game from its singletons. Scene and time are set in every snapshot,
 * but money and stage figures only when their manager exists, so a reader must allow for missing
 * keys. Keys keep the order in which they are set.
 */
#include "playtest/State.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "economy/income/EarnedMoneyAmountCalculator.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "playfield/balls/Ball.h"
#include "playfield/balls/BallsManager.h"
#include "template/flow/SceneController.h"
#include "template/save/SaveManager.h"

using namespace engine;

namespace playtest {

namespace {

void DescribeStage(nlohmann::ordered_json& state, const EarnedMoneyAmountCalculator& income) {
    // Set before the loop, so that a stage with no balls shows [] and not a missing key.
    state["balls"] = nlohmann::json::array();
    for (const Ref<Ball>& ball : income.ballsManager->activeBalls) {
        state["balls"].push_back(ball->ballLevel);
    }
    state["progress"] = SaveManager::Instance()->GetProgress(SceneController::CurrentStage());
    state["unlocked"] = SaveManager::Instance()->GetUnlockedSceneIndex();
    state["incomePerSecond"] = income.earnedMoneyInASec + income.moneyAmountToEarnFromOtherLevel;
}

}  // namespace

std::string DescribeState() {
    nlohmann::ordered_json state;
    state["scene"] = Scenes::ActiveName();
    // Rounded to hundredths: 12.3456 becomes 12.35.
    state["time"] = std::round(Time::Now() * 100) / 100;
    if (const auto save = SaveManager::Instance()) {
        state["money"] = save->GetMoney();
        state["tickets"] = save->GetTicketCount();
    }
    if (const auto income = EarnedMoneyAmountCalculator::Instance()) {
        DescribeStage(state, *income);
    }
    // Without an indent, `dump` writes everything on one line.
    return state.dump();
}

}  // namespace playtest
