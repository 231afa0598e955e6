/*
 * Builds the row that shows how far the stage has come and leads to its neighbours. The scene
 * controller is told the neighbours' names, the card shows stage and pattern, and two buttons load
 * the previous and the next scene. A stage with a successor also gets a progress bar, a sign for
 * the opened stage and a pop-up; the last one gets a fixed sign where the bar would be. The next
 * button is created before the bar, because the bar's builder adds components to it.
 */
#include "scenes/stage/StageProgress.h"

#include <fmt/format.h>

#include "economy/progress/LevelProgressBarManager.h"
#include "economy/progress/LevelProgressManager.h"
#include "economy/progress/LoadLevelButtonManager.h"
#include "economy/progress/LoadSceneButtonsManager.h"
#include "economy/progress/NewLevelPopUpManager.h"
#include "economy/progress/NextLevelButton.h"
#include "scenes/common/PanelSorting.h"
#include "scenes/kit/Kit.h"
#include "scenes/stage/PatternChip.h"
#include "scenes/stage/StageLayout.h"
#include "scenes/stage/StageScene.h"
#include "template/events/Events.h"
#include "template/flow/SceneController.h"
#include "ui/widgets/ButtonClickAnimation.h"

using namespace engine;

namespace {

// Used for the chip and for the space that the progress group leaves to it, so the two change
// together: the chip takes 12 + 290 = 302 units from the right, and the group ends at 320.
constexpr float kChipWidth = 290;
// Shared by the bar and the signs, so that a sign covers the bar exactly.
constexpr Placement kBar = Place::BottomBand(0, 44);

bool IsLast(const StageContext& stage) {
    return stage.index + 1 == kStageCount;
}

// Sets a name only where there is a neighbour, so the flags have to be checked before the names
// are used. With index 2 the names are those of indices 1 and 3; index 0 has no previous scene.
void NameNeighbours(const StageContext& stage) {
    SceneController& scene = *FindFirst<SceneController>();
    scene.hasPreviousScene = stage.index > 0;
    scene.hasNextScene = !IsLast(stage);
    if (scene.hasPreviousScene) {
        scene.previousScene = StageSceneName(stage.index - 1);
    }
    if (scene.hasNextScene) {
        scene.nextScene = StageSceneName(stage.index + 1);
    }
}

// The card takes the room of a stage button that is never shown.
SceneObject& AddStageCard(const StageContext& stage) {
    // Where there is no neighbour the card runs out to the screen's margin; otherwise it stops 16
    // units short of the button.
    const float left = stage.index == 0 ? StageLayout::kSide : StageLayout::kInner;
    const float right = IsLast(stage) ? StageLayout::kSide : StageLayout::kInner;
    SceneObject& row = Kit::Group(stage.hud, "StageRow", StageLayout::kStageRow);
    SceneObject& card = Kit::Picture(row, Art::Card(), Place::Fill(left, 0, right, 0)).GetObject();
    BuildPatternChip(card, Place::Right(12, 0, kChipWidth, 104), stage.index);

    // This group is what the caller gets back, not the whole card, so the bar and the signs are
    // placed to the left of the chip.
    SceneObject& progress = Kit::Group(card, "Stage", Place::Fill(26, 10, kChipWidth + 30, 18));
    Kit::Label(progress, fmt::format("Stage {} of {}", stage.index + 1, kStageCount), Place::TopBand(0, 54, 4),
               {.size = 42, .align = TextAlign::Left});
    return progress;
}

// It takes the bar's place.
SceneObject& AddSign(SceneObject& card, std::string_view text, std::string icon) {
    Image& sign = Kit::Picture(card, Sprite::Box({.radius = 30, .color = Theme::kGold, .sheen = 0.4f}), kBar);
    Kit::Label(sign, text, Place::Fill(16, 0, 16, 0), {.size = 32, .icon = Sprite::Icon(std::move(icon))});
    return sign.GetObject();
}

// The label stays empty until loading has finished, since the points are not known before that.
// After that each change of progress writes it anew, for example as "3 / 10 upgrades".
void AddPointCount(Slider& bar, LevelProgressManager& progress) {
    Text& label = Kit::Label(bar, "", Place::Fill(), {.size = 32});
    // One handler serves both events. It holds references to the label and the manager, so both
    // must live as long as it can be called.
    const Handler<> show{
        label, [&label, &progress] {
            label.SetText(fmt::format("{} / {} upgrades", progress.GetPoint(), progress.NeededPoint()));
        }};
    On<GameLoadFinished>().AddListener(show);
    progress.ProgressChanged.Add(show);
}

void BuildProgressBar(const StageContext& stage, SceneObject& card, SceneObject& nextButton) {
    auto& bar = stage.AddManager<LevelProgressBarManager>("LevelProgressBarManager");
    bar.levelProgressManager = FindFirst<LevelProgressManager>();
    bar.progressSlider = Kit::ProgressBar(card, "Progress", kBar, Theme::kGold, Theme::kTrack);
    AddPointCount(*bar.progressSlider, *bar.levelProgressManager);

    // The index counts from 0 and the sign names the following stage, so index 0 gives "STAGE 2 IS
    // OPEN".
    SceneObject& sign = AddSign(card, fmt::format("STAGE {} IS OPEN", stage.index + 2), "lock_open");
    // Created after the bar and in the same place, the sign would hide it from the start. It is
    // handed to the next button's component instead of being shown here.
    sign.SetActive(false);
    nextButton.AddComponent<NextLevelButton>().nextLevelText = sign;
    auto& pulse = nextButton.AddComponent<ButtonClickAnimation>();
    pulse.sizingFactor = 1.14f;
    pulse.startEasing = Ease::OutQuad;
}

// Lock and arrow share one place on the face, and the returned component holds both as its locked
// and unlocked looks.
LoadLevelButtonManager& AddNextButton(SceneObject& hud, LoadSceneButtonsManager& buttons) {
    const Kit::ButtonParts next = Kit::Button(hud, "NextStage", "", StageLayout::kNextStage);
    next.button.Clicked.Add({&buttons, &LoadSceneButtonsManager::LoadNextScene});

    constexpr Placement kSymbol = Place::Center(0, Theme::kLip / 2, 76, 76);
    Image& lock = Kit::Icon(next.face, "lock", kSymbol, kWhite);
    auto& look = next.object.AddComponent<LoadLevelButtonManager>();
    look.allImages = {lock};
    look.lockedObject = lock.GetObject();
    look.unlockedObject = Kit::Icon(next.face, "arrow_forward", kSymbol, kWhite).GetObject();
    return look;
}

// Both buttons are built on every stage, even at either end of the row, so the manager has a panel
// for each direction.
LoadSceneButtonsManager& BuildStageButtons(const StageContext& stage) {
    auto& buttons = stage.AddManager<LoadSceneButtonsManager>("LoadSceneButtonsManager");
    // The manager is created first and passed in, because the button's click is bound to it.
    buttons.nextScenePanel = AddNextButton(stage.hud, buttons);

    const Kit::ButtonParts previous =
        Kit::IconButton(stage.hud, "PreviousStage", "arrow_back", StageLayout::kPreviousStage);
    previous.button.Clicked.Add({&buttons, &LoadSceneButtonsManager::LoadPreviousScene});
    buttons.previousScenePanel = previous.object.AddComponent<LoadLevelButtonManager>();
    return buttons;
}

// The pop-up's container takes part in the panel sorting, and the manager gets both the
// container's sorting element and the panel inside it. The figure on the star starts empty and is
// left to the manager.
void BuildNewStagePopUp(const StageContext& stage, LoadSceneButtonsManager& buttons) {
    SortingElement& sorting = AddSortedContainer(stage.popUps, "NewStageTurn");
    const Kit::PopUpParts popUp =
        Kit::PopUp(*sorting.element, "NewStage", "NEW STAGE!", {.tone = Tone::Blue, .hero = Art::Star()});

    auto& manager = stage.AddManager<NewLevelPopUpManager>("NewLevelPopUpManager");
    manager.loadSceneButtonsManager = buttons;
    manager.sortingElement = sorting;
    manager.panel = popUp.root;
    manager.levelText = Kit::Label(popUp.hero, "", Place::Center(0, -10, 160, 160), {.size = 124});

    Kit::Label(popUp.card, "A new board with better balls!\nThis one keeps earning for you.", Kit::kPopUpMessage,
               {.wrap = true});
    // Leaving and staying both go through the pop-up's manager, which holds the scene buttons'
    // manager for the way to the next stage.
    Kit::Button(popUp.card, "NewStageGo", "LET'S GO", Kit::kPopUpAction, {.icon = Sprite::Icon("arrow_forward")})
        .button.Clicked.Add({&manager, &NewLevelPopUpManager::NextLevel});
    Kit::LinkButton(popUp.card, "NewStageClose", "Stay a while", Kit::kPopUpWayOut)
        .button.Clicked.Add({&manager, &NewLevelPopUpManager::DisablePanel});
}

}  // namespace

void BuildStageProgress(const StageContext& stage) {
    NameNeighbours(stage);
    SceneObject& card = AddStageCard(stage);
    LoadSceneButtonsManager& buttons = BuildStageButtons(stage);
    // The last stage has nothing to unlock, so it gets neither a LevelProgressBarManager nor a
    // NewLevelPopUpManager, and a lookup for either must not count on them there.
    if (IsLast(stage)) {
        AddSign(card, "FINAL STAGE", "emoji_events");
    } else {
        BuildProgressBar(stage, card, buttons.nextScenePanel->GetObject());
        BuildNewStagePopUp(stage, buttons);
    }
}
