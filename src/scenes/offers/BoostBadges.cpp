/*
 * Adds the HUD badges that show a running boost for income, speed and automatic tapping, and the
 * controllers that save each one. Income and speed already have controllers, which are given a
 * badge here, while the AutoClickController is created on the spot. BuildBoosts therefore needs
 * the IncomeController instance and the playfield's speed and input managers to exist before it is
 * called.
 */
#include "economy/income/IncomeController.h"
#include "engine/canvas/Transition.h"
#include "offers/boosts/AutoClickController.h"
#include "offers/boosts/BoostSaveControllers.h"
#include "offers/boosts/DoubleInfoImage.h"
#include "playfield/speed/SpeedManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/offers/OfferArt.h"
#include "scenes/offers/OfferContent.h"
#include "scenes/offers/Offers.h"
#include "scenes/playfield/Playfield.h"
#include "scenes/stage/StageContext.h"
#include "scenes/stage/StageLayout.h"

using namespace engine;

namespace {

// The DoubleInfoImage sits on the outer group, which stays active, and the visible badge is an
// inactive child. If the component were on the badge itself, it would be switched off together
// with what it has to show.
DoubleInfoImage& AddBadge(const StageContext& stage, std::string name, Sprite art, const Placement& place) {
    auto& info = Kit::Group(stage.hud, std::move(name), place).AddComponent<DoubleInfoImage>();
    SceneObject& badge = Kit::Group(info, "Badge");
    badge.SetActive(false);
    badge.AddComponent<Transition>().hiddenScale = 0.2f;

    constexpr Placement kDisc = Place::Top(0, 0, 92, 92);
    Kit::Picture(badge, Sprite::Circle(), kDisc, Theme::kInk.WithAlpha(0.6f));
    Image& ring = Kit::ProgressRing(badge, kDisc, Theme::kLime);
    // The picture lies inside the ring with a margin of 11 on each side, which leaves 70 of the
    // disc's 92 units.
    Kit::Picture(ring, std::move(art), Place::Fill(11));
    Image& pill = Kit::Picture(badge, Art::Rounded(), Place::BottomBand(-4, 38), Theme::kInk);

    info.imageObject = badge;
    info.outline = ring;
    info.timerText = Kit::Label(pill, "", Place::Fill(6, 0, 6, 0), {.size = 30, .color = kWhite});
    return info;
}

// The identifiers are the same on every stage, so a boost follows the player from one to the next.
template <class Controller>
Controller& AddSaveController(SceneObject& object, std::string identifier) {
    // Works for a controller type that has savedata with a guid. The caller then sets the one
    // reference that differs between the types.
    auto& controller = object.AddComponent<Controller>();
    controller.savedata.guid = std::move(identifier);
    return controller;
}

}  // namespace

void BuildBoosts(const StageContext& stage, const Playfield& playfield) {
    const auto& content = Shared<OfferContent>();
    SceneObject& boosts = stage.managers.AddChild("Boosts");

    const Ref<IncomeController> income = IncomeController::Instance();
    // The index fixes the badge's place, not the order of the calls: speed takes 0, income 1 and
    // automatic tapping 2.
    income->doubleInfoImage = AddBadge(stage, "IncomeBoost", OfferArt::Income(), StageLayout::kBoostBadges[1]);
    AddSaveController<IncomeRewardSaveController>(boosts, "boost-income").incomeController = income;

    playfield.speedManager->doubleInfoImage =
        AddBadge(stage, "SpeedBoost", OfferArt::Speed(), StageLayout::kBoostBadges[0]);
    AddSaveController<SpeedRewardSaveController>(boosts, "boost-speed").speedManager = playfield.speedManager;

    auto& autoClick = boosts.AddComponent<AutoClickController>();
    autoClick.playerInputManager = playfield.playerInputManager;
    autoClick.autoClickRate = content.autoTapInterval;
    // The whole seconds are the same boostSeconds that the offer cards quote in their text.
    autoClick.rewardedTime = static_cast<float>(content.boostSeconds);
    autoClick.doubleInfoImage = AddBadge(stage, "AutoTapBoost", OfferArt::AutoTap(), StageLayout::kBoostBadges[2]);
    AddSaveController<AutoClickRewardSaveController>(boosts, "boost-auto-tap").autoClick = autoClick;
}
