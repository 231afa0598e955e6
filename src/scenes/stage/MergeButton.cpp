/*
 * Builds the merge button and hands its parts to a MergeButtonController, which then runs it. The
 * balls manager and merge controller are looked up in the scene, so they must be built first. A
 * click goes to Merge, while the free end laid over the sign leads to FreeUpgrade by way of a
 * RewardedUpgradeManager.
 */
#include "scenes/stage/MergeButton.h"

#include "economy/upgrades/RewardedUpgradeManager.h"
#include "engine/canvas/Transition.h"
#include "playfield/balls/BallsManager.h"
#include "playfield/merge/BallMergeController.h"
#include "playfield/merge/MergeButtonController.h"
#include "scenes/kit/Kit.h"
#include "scenes/stage/StageLayout.h"
#include "scenes/stage/UpgradeCards.h"

using namespace engine;

namespace {

// Three balls closing in on one another.
Sprite MergeSign() {
    return Sprite::Layers({{Art::Ball(Theme::kCoral), kWhite, 0.52f, {0, 0.22f}},
                           {Art::Ball(Theme::kCoral), kWhite, 0.52f, {-0.24f, -0.2f}},
                           {Art::Ball(Theme::kCoral), kWhite, 0.52f, {0.24f, -0.2f}}});
}

// It covers the button's sign and leaves the price in view.
SceneObject& AddFreeEnd(SceneObject& frame) {
    // Reaches from -2 to 132, so it hides the disc, which spans 18 to 114, and stops short of the
    // texts at 140.
    Image& end = Kit::Well(frame, "MergeFree", Place::Left(-2, 0, 134, 130), kWhite);
    end.sprite = Art::Slab(Tone::Purple);
    Kit::Picture(end, Art::AdMark(), Place::Top(0, 10, 64, 64));
    Kit::Label(end, "FREE", Place::BottomBand(18, 42, 10), {.size = Theme::kSmallText, .color = kWhite});
    return end.GetObject();
}

}  // namespace

void BuildMergeButton(const StageContext& stage) {
    SceneObject& frame = Kit::Group(stage.hud, "Merge", StageLayout::kMerge);
    frame.AddComponent<Transition>().hiddenScale = 0.5f;
    // Starts hidden. The controller gets this frame as its parent below.
    frame.SetActive(false);

    const Kit::ButtonParts button = Kit::Button(frame, "MergeButton", "MERGE", Place::Fill(), {.textSize = 42});
    // Name and price share the column that starts at 140. The bottom margin of 70 lifts the name
    // above the price, whose own margin is 18.
    button.label.GetRect().SetPlacement(Place::Fill(140, 12, 20, 70));
    Image& disc = Kit::Picture(button.face, Sprite::Circle(), Place::Left(18, 6, 96, 96), Theme::kPaper);
    Kit::Picture(disc, MergeSign(), Place::Fill(12));

    auto& controller = stage.AddManager<MergeButtonController>("MergeButtonController");
    controller.ballsManager = FindFirst<BallsManager>();
    controller.ballMergeController = FindFirst<BallMergeController>();
    controller.parent = frame;
    controller._button = button.button;
    controller.buttonImage = button.face;
    // Both sprites come from the finished button, so the controller can switch between its looks
    // without knowing the theme. Read them before anything changes the face.
    controller.activateSprite = button.face.sprite;
    controller.deactivateSprite = button.face.disabledSprite;
    controller.costText = Kit::Label(button.face, "", Place::Fill(140, 54, 20, 18), {.size = 52, .color = kWhite});
    button.button.Clicked.Add({&controller, &MergeButtonController::Merge});

    // Lives on the controller's object and not in the frame, so hiding the button doesn't disable
    // it.
    controller.rewardedManager = controller.GetObject().AddComponent<RewardedUpgradeManager>();
    OfferForFree(*controller.rewardedManager, AddFreeEnd(frame), {&controller, &MergeButtonController::FreeUpgrade});
}
