/*
 * Builds the reward display, claim button and sheet opener, and wires them to the managers that
 * drive them. AddReward leaves a RewardDisplay on the picture, which follows the view's current
 * quest: it changes the art when the quest changes and rewrites an income sum on each late update.
 * AddClaim hands the view its button and ties a chime to its claims.
 */
#include "scenes/quests/QuestKit.h"

#include <cmath>

#include <fmt/format.h>

#include "economy/quests/Quest.h"
#include "economy/quests/QuestPanelNotificationManager.h"
#include "economy/quests/QuestUIManager.h"
#include "economy/quests/Rewards.h"
#include "engine/canvas/ShineEffect.h"
#include "scenes/kit/Loop.h"
#include "scenes/offers/OfferArt.h"
#include "scenes/playfield/BallLooks.h"
#include "scenes/stage/StageContext.h"
#include "template/audio/AudioManager.h"

using namespace engine;

namespace QuestKit {
namespace {

// Shows the set's balls at level indices 2, 1 and 0, slightly larger as the index falls.
Sprite PackArt(int set) {
    const auto ball = [set](int level) { return Shared<BallLooks>().byLevel.at(level)->ballVisuals.at(set).icon; };
    return Sprite::Layers({{ball(2), kWhite, 0.54f, {0, 0.23f}},
                           {ball(1), kWhite, 0.58f, {-0.27f, -0.15f}},
                           {ball(0), kWhite, 0.64f, {0.24f, -0.17f}}});
}

// The more of the player's income a reward is worth, the grander its picture.
Sprite IncomeArt(float seconds) {
    // Below 300 seconds the picture is a coin pile, from 300 a coral gift and from 600 a purple
    // one, so 450 seconds give the coral gift.
    constexpr float kGiftSeconds = 300;
    constexpr float kGrandGiftSeconds = 600;
    if (seconds < kGiftSeconds) {
        return Art::CoinPile();
    }
    const Sprite gift = OfferArt::Gift(seconds < kGrandGiftSeconds ? Theme::kCoral : Theme::kPurple, Theme::kGold);
    return Sprite::Layers({{gift, kWhite, 0.96f, {-0.06f, 0.03f}}, {Art::Coin(), kWhite, 0.48f, {0.32f, -0.26f}}});
}

// The view writes only fixed sums. This adds the picture, a pack's name, and what an income reward is worth right now.
class RewardDisplay final : public Component {
public:
    // AddReward fills both references. They must be set before OnEnable runs, since it uses them
    // at once.
    Ref<QuestUIManager> view;
    Ref<Image> picture;

    // Refreshes on being shown, so that an old picture or sum doesn't stay until the next late
    // update.
    void OnEnable() override { OnLateUpdate(); }

    void OnLateUpdate() override {
        // Art and pack name are set again only when the quest changes. The view must have a quest
        // by now, because shown is read right after.
        if (view->Quest() != shown) {
            shown = view->Quest();
            ShowKind(shown->reward.get());
        }
        if (const auto* income = dynamic_cast<const InstantIncomeRelatedReward*>(shown->reward.get())) {
            fmt::memory_buffer text;
            // Rounds down, so 1234.9 reads 1234$, where the format alone would give 1235$. The
            // buffer keeps short text inline, which spares an allocation on each update.
            fmt::format_to(fmt::appender(text), "{:.0f}$", std::floor(income->Amount()));
            view->SetRewardText({text.data(), text.size()});
        }
    }

private:
    // An income reward gets just its picture here, as OnLateUpdate writes its sum. The last branch
    // leaves the text to the view.
    void ShowKind(const Reward* reward) const {
        if (const auto* pack = dynamic_cast<const BallPackReward*>(reward)) {
            picture->sprite = PackArt(pack->ballSetData.id);
            view->SetRewardText(pack->ballSetData.packName + " balls");
        } else if (const auto* income = dynamic_cast<const InstantIncomeRelatedReward*>(reward)) {
            picture->sprite = IncomeArt(income->constant);
        } else {
            picture->sprite = Art::Coin();
        }
    }

    Ref<Quest> shown;
};

void PlayChime() {
    Tolva::Template::AudioManager::Instance()->PlaySound("PatternChanged", true);
}

}  // namespace

// The name is a prefix: "Quests" gives QuestsButton and QuestsNotification. The badge starts
// hidden, and the result holds references, so the button and badge must outlive it.
Opener AddOpener(const StageContext& stage, const std::string& name, const Kit::SheetParts& sheet, std::string icon,
                 const Placement& place) {
    const Kit::ButtonParts opener = Kit::SheetButton(stage.hud, name + "Button", sheet, std::move(icon), place);
    auto& badge = stage.AddManager<QuestPanelNotificationManager>(name + "Notification");
    badge.notificationIcon = Kit::Badge(opener.object);
    badge.EnableNotificationPanel(false);
    return {opener.button, badge};
}

// Starts hidden, so that looks stacked on one paper don't show together before the view picks one.
SceneObject& AddLook(Parent parent, std::string name) {
    SceneObject& look = Kit::Group(parent, std::move(name));
    look.SetActive(false);
    return look;
}

void AddRays(Parent parent, const Placement& place) {
    // A quarter of the loop turns the rays by -90 degrees. The end is the same angle as the start,
    // so the repeat shows no jump.
    Kit::Loop(Kit::Picture(parent, Art::Rays(), place, Theme::kGold.WithAlpha(0.8f)), 16, [](Animator& self, float t) {
        self.GetTransform().SetLocalEuler({0, 0, -360 * t});
    });
}

void AddReward(QuestUIManager& view, Parent parent, const Placement& picture, const Placement& amount, float textSize) {
    // The coin is a stand-by until RewardDisplay picks the picture.
    Image& image = Kit::Picture(parent, Art::Coin(), picture);
    auto& display = image.GetObject().AddComponent<RewardDisplay>();
    display.view = view;
    display.picture = image;
    view.rewardText = Kit::Label(parent, "", amount, {.size = textSize});
}

void AddClaim(QuestUIManager& view, Parent parent, std::string name, const Placement& place) {
    const Kit::ButtonParts claim =
        Kit::Button(parent, std::move(name), "CLAIM", place, {.icon = Sprite::Icon("redeem"), .textSize = 48});
    claim.object.AddComponent<ShineEffect>();
    view.claimButton = claim.button;
    view.addEventToClaimButton = true;
    // The chime hangs on the claim event and not on the button's click, so it follows the claim
    // itself.
    view.ClaimedEvent.Add({view, [] { PlayChime(); }});
}

}  // namespace QuestKit
