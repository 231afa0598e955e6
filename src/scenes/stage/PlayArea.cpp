#include "scenes/stage/PlayArea.h"

#include "playfield/speed/PlayerInputManager.h"
#include "playfield/speed/SpeedSliderController.h"
#include "scenes/kit/Kit.h"
#include "scenes/stage/StageLayout.h"

using namespace engine;

namespace {

void BuildSpeedBar(SceneObject& hud) {
    SceneObject& gauge = Kit::Group(hud, "SpeedGauge", StageLayout::kSpeedBar);
    auto& controller = gauge.AddComponent<SpeedSliderController>();
    controller.speedSlider = Kit::ProgressBar(gauge, "SpeedBar", Place::Fill(28, 8, 0, 8), Color::Hex(0xFF8A3C));
    Kit::Picture(gauge, Art::Medal("bolt", Color::Hex(0xF2701D)), Place::Left(0, 0, 56, 56));

    SceneObject& sign = Kit::Label(gauge, "MAX", Place::Fill(28, 0, 0, 0),
                                   {.size = Theme::kSmallText, .color = kWhite, .outlined = true})
                            .GetObject();
    sign.SetActive(false);
    controller.maxTextObject = sign;
}

}  // namespace

void BuildPlayArea(const StageContext& stage) {
    const Ref<PlayerInputManager> input = FindFirst<PlayerInputManager>();
    auto& trigger = Kit::Group(stage.hud, "PlayArea").AddComponent<PointerTrigger>();
    trigger.GetObject().SetSiblingIndex(0);
    trigger.Pressed.Add({input, &PlayerInputManager::MouseDownAction});
    trigger.Released.Add({input, &PlayerInputManager::MouseUpAction});
    trigger.Dragged.Add({input, &PlayerInputManager::MouseMoveAction});
    BuildSpeedBar(stage.hud);
}
