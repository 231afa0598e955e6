/*
 * Builds the settings sheet with rows for sound, volume and vibration, and the button that opens
 * and closes it. The controls report to manager components that live on the stage and not in the
 * sheet. The save record is given the volume and vibration managers, which links it to the
 * controls. The opener comes last: it takes the card out of the backdrop and keeps the backdrop,
 * the touches and the sorter in step with it.
 */
#include "engine/canvas/Transition.h"
#include "engine/system/System.h"
#include "playfield/speed/PlayerInputManager.h"
#include "scenes/common/PanelSorting.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/Panels.h"
#include "scenes/stage/StageContext.h"
#include "scenes/stage/StageLayout.h"
#include "template/audio/AudioManager.h"
#include "ui/settings/OnOffButton.h"
#include "ui/settings/SettingsSaveManager.h"
#include "ui/settings/SettingsUIController.h"
#include "ui/settings/VibrationButtonController.h"
#include "ui/settings/VibrationController.h"
#include "ui/settings/VolumeButtonManager.h"

using namespace engine;

namespace {

Image& AddRow(SceneObject& body, int index, const std::string& title, const Sprite& art) {
    constexpr float kHeight = 168;
    // Rows are 168 + 20 = 188 apart after a margin of 6, so row 2 starts at 382. The title also
    // becomes the name of the row's object, which AddSwitch reads.
    Image& row = Kit::Well(body, title, Place::TopBand(static_cast<float>(index) * (kHeight + 20) + 6, kHeight));
    Kit::Picture(row, art, Place::Left(26, 0, 116, 116));
    Kit::Label(row, title, Place::Left(168, 0, 270, 80), {.size = Theme::kButtonText, .align = TextAlign::Left});
    return row;
}

// The switch's state lives with the managers, so that it can be set while the panel is hidden.
OnOffButton& AddSwitch(const StageContext& stage, Image& row) {
    // The row Sound gives SoundSwitch for the toggle and SoundSwitchState for its state.
    const std::string name = row.GetObject().name + "Switch";
    const Kit::ToggleParts toggle = Kit::Toggle(row, name, Place::Right(36, 0, 180, 96));
    auto& state = stage.AddManager<OnOffButton>(name + "State");
    state.slider = toggle.slider;
    state.animationTime = 0.2f;
    toggle.button.Clicked.Add({state, &OnOffButton::CheckAmount});

    Text& word =
        Kit::Label(row, "OFF", Place::Right(240, 0, 140, 60), {.color = Theme::kSoftInk, .align = TextAlign::Right});
    // The word starts as OFF and changes only when the state announces a switch, so it follows
    // changes from any source that raises this event.
    state.ButtonSwitched.Add({word, [&word](bool on, bool /*analytic*/) { word.SetText(on ? "ON" : "OFF"); }});
    return state;
}

VolumeButtonManager& BuildSound(const StageContext& stage, SceneObject& body) {
    auto& sound = stage.AddManager<VolumeButtonManager>("VolumeButtonManager");
    // Looked up in the scene while building, so the audio manager has to exist before the settings
    // are built.
    sound.audioManager = FindFirst<AudioManager>();
    sound.onOffButton = AddSwitch(stage, AddRow(body, 0, "Sound", Art::Medal("music_note", Color::Hex(0xF2456B))));

    Image& row = AddRow(body, 1, "Volume", Art::Medal("volume_up", Color::Hex(0x1E9BF0)));
    Slider& slider = Kit::Slider(row, "VolumeSlider", Place::Fill(410, 0, 30, 0));
    // Dragging and letting go are handled apart: each change of value goes to ChangeVolume, and
    // the release to CheckVolumeWhenPointUp.
    slider.ValueChanged.Add({sound, &VolumeButtonManager::ChangeVolume});
    slider.Released.Add({sound, &VolumeButtonManager::CheckVolumeWhenPointUp});
    sound.volumeSlider = slider;
    return sound;
}

VibrationButtonController& BuildVibration(const StageContext& stage, SceneObject& body) {
    auto& haptics = stage.AddManager<VibrationController>("VibrationController");
    haptics.playerInputManager = FindFirst<PlayerInputManager>();

    auto& control = stage.AddManager<VibrationButtonController>("VibrationButtonController");
    control.vibrationController = haptics;
    // Uses index 2, as the sound and volume rows take 0 and 1.
    control.onOffButton = AddSwitch(stage, AddRow(body, 2, "Vibration", Art::Medal("vibration", Color::Hex(0xFF8A24))));
    return control;
}

// The card flies back into its button, so it stands beside the backdrop, not on it, and takes no touch on the way.
void BuildOpener(const StageContext& stage, const Kit::SheetParts& sheet, SortingElement& sorting) {
    // The body's parent is the card itself. Moving it under the container with its local pose kept
    // makes it a sibling of the backdrop.
    SceneObject& card = *sheet.body.Parent();
    card.SetParent(sorting.element, Keep::LocalPose);
    card.SetActive(false);
    // The controller below moves the card with its own opening time, so the card's ready-made
    // transition is switched off to keep the two from both acting on it.
    card.GetComponent<Transition>()->SetEnabled(false);
    auto& touches = card.AddComponent<CanvasGroup>();

    const auto button = Kit::SheetButton(stage.hud, "SettingsButton", sheet, "settings", StageLayout::kSettings);
    auto& opener = button.object.AddComponent<SettingsUIController>();
    opener.settingsPanel = card;
    opener.openTime = 0.22f;
    // The opening button and the close button call the same method, which turns the panel to its
    // other state.
    button.button.Clicked.Add({opener, &SettingsUIController::Switch});
    sheet.close.Clicked.Add({opener, &SettingsUIController::Switch});
    // Runs for both directions. On closing, the backdrop goes, the card stops taking touches and
    // the sorter's turn ends, so that other panels are not kept waiting.
    opener.Switched.Add({sorting, [&sorting, &touches, &backdrop = sheet.root](bool open) {
                             backdrop.SetActive(open);
                             touches.takesPointer = open;
                             open ? sorting.SetElementOpened() : sorting.SetElementClosed();
                         }});
}

}  // namespace

void BuildSettings(const StageContext& stage) {
    SortingElement& sorting = AddSortedContainer(stage.sheets, "SettingsTurn");
    const Kit::SheetParts sheet = Kit::Sheet(*sorting.element, "Settings", "SETTINGS", Tone::Blue, 870);
    Kit::Label(sheet.body, "Coil & Coin " + System::Version(), Place::BottomBand(6, 60),
               {.size = Theme::kSmallText, .color = Theme::kSoftInk});

    auto& record = stage.AddManager<SettingsSaveManager>("SettingsSaveManager");
    // A fixed guid, the same for each stage, so the settings belong to one record wherever they
    // are built.
    record.savedata.guid = "settings";
    record.volumeButtonManager = BuildSound(stage, sheet.body);
    record.vibrationButtonController = BuildVibration(stage, sheet.body);
    BuildOpener(stage, sheet, sorting);
}
