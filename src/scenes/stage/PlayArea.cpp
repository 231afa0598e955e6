/*
 * Lays a pointer surface over the HUD that passes presses, releases and drags to the
 * PlayerInputManager, and builds the speed bar with its slider and its sign for top speed. The
 * input manager is looked up and not created, so it must exist beforehand.
 */
#include "scenes/stage/PlayArea.h"

#include "playfield/speed/PlayerInputManager.h"
#include "playfield/speed/SpeedSliderController.h"
#include "scenes/kit/Kit.h"
#include "scenes/stage/StageLayout.h"

using namespace engine;

namespace {

void BuildSpeedBar(SceneObject& hud) {
    Image& gauge = Kit::Picture(hud, Art::Card(), StageLayout::kSpeedBar);
    Kit::Label(gauge, "SPEED", Place::Left(10, 0, 136, 48),
               {.size = 28, .color = Theme::kOrange, .icon = Sprite::Icon("bolt")});
    auto& controller = gauge.GetObject().AddComponent<SpeedSliderController>();
    controller.speedSlider =
        Kit::ProgressBar(gauge, "SpeedBar", Place::Fill(150, 8, 8, 8), Color::Hex(0xFF9A3C), Theme::kTrack);

    // The sign fills the bar and would cover it, so it starts hidden and is handed to the
    // controller.
    SceneObject& sign = Kit::Label(*controller.speedSlider, "MAX", Place::Fill(), {.size = 30}).GetObject();
    sign.SetActive(false);
    controller.maxTextObject = sign;
}

}  // namespace

void BuildPlayArea(const StageContext& stage) {
    const Ref<PlayerInputManager> input = FindFirst<PlayerInputManager>();
    auto& trigger = Kit::Group(stage.hud, "PlayArea").AddComponent<PointerTrigger>();
    // The first sibling lies behind the rest of the HUD, so buttons get their taps before this
    // surface does.
    trigger.GetObject().SetSiblingIndex(0);
    trigger.Pressed.Add({input, &PlayerInputManager::MouseDownAction});
    trigger.Released.Add({input, &PlayerInputManager::MouseUpAction});
    trigger.Dragged.Add({input, &PlayerInputManager::MouseMoveAction});
    BuildSpeedBar(stage.hud);
}
