/*
 * Assembles the managers of a playable scene under one parent, copies the options into those that
 * use them, and returns references for further wiring. The bonus-stage flag goes both to the scene
 * controller and to the choice of music.
 */
#include "scenes/common/TemplateManagers.h"

#include "engine/audio/AudioListener.h"
#include "engine/canvas/AnyButton.h"
#include "scenes/common/SoundBank.h"
#include "template/AnalyticsManager.h"
#include "template/GameManager.h"
#include "template/UIManager.h"
#include "template/audio/AudioManager.h"
#include "template/audio/player/AudioManager.h"
#include "template/flow/GameSceneManager.h"
#include "template/flow/LevelManager.h"
#include "template/save/SaveManager.h"

using namespace engine;

namespace {

void BuildAudio(SceneObject& object, bool withMusic) {
    object.AddComponent<AudioListener>();
    auto& player = object.AddComponent<Tolva::Audio::AudioManager>();
    // A copy of the shared list, so adding the music below leaves the bank itself unchanged.
    player.Sounds = SoundBank::Effects();
    if (withMusic) {
        player.Sounds.push_back(SoundBank::BonusMusic());
    }
    auto& audio = object.AddComponent<AudioManager>();
    Shared<AnyButton>().Clicked.Add({audio, [&audio] { audio.PlaySound(SoundBank::kButtonClick, true); }});
}

}  // namespace

TemplateManagers BuildTemplateManagers(SceneObject& parent, const TemplateOptions& options) {
    // Held until the function returns, so the managers created in the return statement fall within
    // it too.
    const BuildScope building;
    auto& scene = parent.AddChild("SceneController").AddComponent<GameSceneManager>();
    scene.levelIndex = options.levelIndex;
    scene.isBonusStage = options.isBonusStage;

    auto& save = parent.AddChild("SaveManager").AddComponent<SaveManager>();
    save._KeepAcrossSceneLoads = true;
    save.initialMoney = options.initialMoney;

    parent.AddChild("AnalyticsManager").AddComponent<AnalyticsManager>();
    parent.AddChild("LevelManager").AddComponent<LevelManager>();
    BuildAudio(parent.AddChild("AudioManager"), options.isBonusStage);
    // Braced values are evaluated in order, so the GameManager child is added before the UIManager
    // one.
    return {.scene = scene,
            .save = save,
            .game = parent.AddChild("GameManager").AddComponent<GameManager>(),
            .ui = parent.AddChild("UIManager").AddComponent<UIManager>()};
}
