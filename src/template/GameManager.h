// Where the game's own logic begins in every playable scene: it loads the save at start, and runs the full save.
// A save controller or listener that fails is logged and passed, so that it cannot cost the player the rest.
#pragma once

#include "template/Singleton.h"

enum class GameState { Start, Play, Pause, Success, Failed };

class GameManager : public Tolva::Singleton<GameManager> {
public:
    // Whether the start includes `LoadLastLevel`.
    bool AutoLoadLastLevel = true;
    // Pop-ups open only while it is set.
    bool popUpShow = true;

    void OnEnable() override;
    void OnStart() override;
    void OnFocus(bool focused) override;

    GameState State() const { return _state; }
    void SetState(GameState next) { _state = next; }
    void Play() { SetState(GameState::Play); }

    // Lets every save controller load, and tells the scene whether this is the first play.
    void LoadLastLevel();
    // Gathers the scene's state into the record, and writes it. Does nothing until the scene has loaded.
    void SaveGame();
    // Unlike the save manager's, this raises no `MoneyEarned`.
    void EarnMoney(int value) const;

private:
    GameState _state = GameState::Start;
    bool loadFinished = false;
};
