#include "template/GameManager.h"

#include "engine/core/Guard.h"
#include "template/events/Events.h"
#include "template/save/SaveController.h"
#include "template/save/SaveManager.h"

using namespace engine;

namespace {

void CallSaveControllers(void (SaveController::*operation)(), std::string_view name) {
    for (const Ref<SaveController>& controller : FindAll<SaveController>()) {
        Guard(controller, name, [&] { (*controller.*operation)(); });
    }
}

}  // namespace

void GameManager::OnEnable() {
    Listen(On<LevelFailed>(), [this] { SetState(GameState::Failed); });
    Listen(On<LevelCompleted>(), [this] {
        SetState(GameState::Success);
        SaveManager::Instance()->IncreaseLevelCounter(1, true);
    });
}

void GameManager::OnStart() {
    SetState(GameState::Start);
    SaveManager::Instance()->Read();
    Raise<GameLoadStarted>();
    if (AutoLoadLastLevel) {
        LoadLastLevel();
    }
    Raise<GameLoadFinished>();
    loadFinished = true;
}

void GameManager::OnFocus(bool focused) {
    // A scene that is half loaded would store its defaults over the player's game.
    if (!focused && loadFinished) {
        SaveGame();
    }
}

void GameManager::LoadLastLevel() {
    CallSaveControllers(&SaveController::Load, "Load");
    if (std::exchange(SaveManager::Instance()->gameSave.firstTime, false)) {
        Raise<FirstTime>();
    } else {
        Raise<NotFirstTime>();
    }
    Play();
}

void GameManager::SaveGame() {
    Guard(this, "GameSaveWriteStarted", [] { Raise<GameSaveWriteStarted>(); });
    SaveManager::Instance()->ResetSave(SaveType::None);
    CallSaveControllers(&SaveController::Save, "Save");
    SaveManager::Instance()->Write();
    Raise<GameSaveWriteFinished>();
}

void GameManager::EarnMoney(int value) const {
    SaveManager& save = *SaveManager::Instance();
    save.SetMoney(save.GetMoney() + static_cast<float>(value));
    Raise<MoneyChanged>();
}
