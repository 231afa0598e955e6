// The managers that every playable scene needs: scene controller, save, game, analytics, audio, level and interface.
#pragma once

#include "engine/core/SceneObject.h"

class GameManager;
class SaveManager;
class SceneController;
class UIManager;

struct TemplateOptions {
    int levelIndex = 0;
    // A bonus stage also gets its music.
    bool isBonusStage = false;
    // The balance of a brand-new game.
    float initialMoney = 0;
};

// For the caller to wire further while the scene is being built.
struct TemplateManagers {
    SceneController& scene;
    // From the second scene on this is a duplicate, which gives way to the one kept from the first.
    SaveManager& save;
    GameManager& game;
    UIManager& ui;
};

// Each manager gets a child of `parent` to itself. The scene's one audio listener comes with them.
TemplateManagers BuildTemplateManagers(engine::SceneObject& parent, const TemplateOptions& options = {});
