/*
 * Runs the loading and saving of a scene and keeps the game state. OnStart reads the record, lets
 * the save controllers load from it and then permits saving, and a loss of focus triggers
 * SaveGame. Controllers and load or save announcements run under Guard.
 */
#include "template/GameManager.h"

#include "engine/core/Guard.h"
#include "template/events/Events.h"
#include "template/save/SaveController.h"
#include "template/save/SaveManager.h"

using namespace engine;

namespace {

void CallSaveControllers(void (SaveController::*operation)(), std::string_view name) {
    // One guard for each controller, so a failure in one does not keep the next from its turn.
    for (const Ref<SaveController>& controller : FindAll<SaveController>()) {
        Guard(controller, name, [&] { (*controller.*operation)(); });
    }
}

template <class Event>
void Announce(const GameManager& manager, std::string_view name) {
    Guard(manager, name, [] { Raise<Event>(); });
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
    // The record must be read before LoadLastLevel, which uses its firstTime flag.
    SaveManager::Instance()->Read();
    Announce<GameLoadStarted>(*this, "GameLoadStarted");
    if (AutoLoadLastLevel) {
        LoadLastLevel();
    }
    Announce<GameLoadFinished>(*this, "GameLoadFinished");
    // Set even when AutoLoadLastLevel is off, so from here on SaveGame writes whether or not the
    // controllers have loaded.
    loadFinished = true;
}

void GameManager::OnFocus(bool focused) {
    if (!focused) {
        SaveGame();
    }
}

void GameManager::LoadLastLevel() {
    CallSaveControllers(&SaveController::Load, "Load");
    // Cleared in the record at once, but it reaches the disk only with a later write.
    if (std::exchange(SaveManager::Instance()->gameSave.firstTime, false)) {
        Announce<FirstTime>(*this, "FirstTime");
    } else {
        Announce<NotFirstTime>(*this, "NotFirstTime");
    }
    Play();
}

void GameManager::SaveGame() {
    // A scene that has not loaded yet would store its defaults over the player's game.
    if (!loadFinished) {
        return;
    }
    Announce<GameSaveWriteStarted>(*this, "GameSaveWriteStarted");
    // The reset comes before the controllers store their state, and the write after them, so that
    // it holds what they stored.
    SaveManager::Instance()->ResetSave(SaveType::None);
    CallSaveControllers(&SaveController::Save, "Save");
    SaveManager::Instance()->Write();
    Announce<GameSaveWriteFinished>(*this, "GameSaveWriteFinished");
}

void GameManager::EarnMoney(int value) const {
    SaveManager& save = *SaveManager::Instance();
    save.SetMoney(save.GetMoney() + static_cast<float>(value));
    Raise<MoneyChanged>();
}
