#include <cmath>

#include "engine/canvas/Transition.h"
#include "engine/core/Shared.h"
#include "offers/cycle/RewardedController.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Loop.h"
#include "scenes/panels/PanelContent.h"
#include "scenes/panels/Panels.h"
#include "scenes/stage/StageContext.h"
#include "scenes/stage/StageLayout.h"
#include "template/GameManager.h"
#include "template/flow/SceneController.h"
#include "template/save/SaveManager.h"
#include "ui/notices/DebugCanvas.h"
#include "ui/notices/InternetWarning.h"
#include "ui/notices/WarningController.h"
#include "ui/widgets/TextWobble.h"

using namespace engine;

namespace {

// A button that sinks, and sends out a ripple as it does.
void AddTappingSign(SceneObject& hint) {
    constexpr float kBeat = 0.9f;
    constexpr Color kColor = Color::Hex(0xFF7A2F);
    constexpr Placement kPlace = Place::Left(-30, 0, 150, 150);
    Image& ripple = Kit::Picture(hint, Sprite::Ring(0.12f), kPlace, kColor);
    Kit::Loop(ripple, kBeat, [&ripple](Animator& self, float t) {
        self.GetTransform().SetLocalScale(Vector3(0.8f + t));
        ripple.color.a = 1 - t;
    });
    Kit::Loop(Kit::Picture(hint, Art::Medal("touch_app", kColor), kPlace), kBeat, [](Animator& self, float t) {
        self.GetTransform().SetLocalScale(Vector3(0.86f + 0.14f * std::sin(kPi * t)));
    });
}

void BuildIdleHint(const StageContext& stage) {
    // Below the figure, which stays in view for a player who only wants to watch.
    Image& pill = Kit::Well(stage.hud, "IdleHint",
                            stage.IsBonus() ? StageLayout::kBonusIdleHint : StageLayout::kIdleHint, Theme::kInk);
    pill.sprite = Art::Rounded(52);
    SceneObject& hint = pill.GetObject();
    hint.SetActive(false);
    hint.AddComponent<Transition>().hiddenScale = 0.6f;
    AddTappingSign(hint);

    Text& text = Kit::Label(pill, "Tap to speed up!", Place::Fill(130, 0, 36, 0), {.size = 52, .color = kWhite});
    auto& wobble = text.GetObject().AddComponent<TextWobble>();
    wobble.target = TextWobble::AnimationTarget::Word;
    wobble.WobbleStrength = 4;
    wobble.VerticalWobbleFactor = 5;

    auto& controller = stage.AddManager<WarningController>("WarningController");
    controller.rewardedController = FindFirst<RewardedController>();
    controller.warnUI = hint;
    controller.warnTime = Shared<PanelContent>().idleHintSeconds;
    controller.warn = true;
}

// Puts a branch away while its own object is shown, and brings it back as it was.
class PutsAway : public Component {
public:
    Ref<SceneObject> branch;

    void OnEnable() override { branch->SetActive(false); }
    void OnDisable() override { SetActiveIfPresent(branch, true); }
};

// It comes and goes by itself, over the sheets. The pop-ups wait behind it, each as it was, with their clocks stopped
// like the game's time. It takes no turn of the sorter, whose closing would bring back even the panels that another
// open one keeps hidden.
void BuildNetworkWarning(const StageContext& stage) {
    const Kit::PopUpParts popUp =
        Kit::PopUp(stage.overlays, "NoNetwork", "NO CONNECTION",
                   {.tone = Tone::Red, .hero = Art::Medal("cloud_off", Theme::kCoral), .height = 900});
    popUp.root.AddComponent<PutsAway>().branch = stage.popUps;
    Kit::Label(popUp.card, "The game is paused until you are back online.", Place::Fill(56, Kit::kBelowHero, 56, 236),
               {.size = 48, .wrap = true});

    auto& warning = stage.AddManager<InternetWarning>("InternetWarning");
    warning.WarningObj = popUp.root;
    warning.delay = Shared<PanelContent>().networkGraceSeconds;
    Kit::Button(popUp.card, "NoNetworkRetry", "TRY AGAIN", Place::Bottom(0, 56, 640, 156),
                {.tone = Tone::Blue, .icon = Sprite::Icon("refresh")})
        .button.Clicked.Add({warning, &InternetWarning::CheckStatus});
}

void BuildDeveloperButtons(const StageContext& stage) {
    SceneObject& row = Kit::Row(stage.hud, "DebugCanvas", Place::TopBand(StageLayout::kAboveBoard, 96), 16);
    row.AddComponent<DebugCanvas>();
    FindFirst<SceneController>()->DevelopmentMode = Shared<PanelContent>().developerMode;
    const auto add = [&row](const char* name, const char* label, const Sprite& icon, auto action) {
        Kit::Button(row, name, label, Place::Center(0, 0, 230, 96), {Tone::Mist, icon, Theme::kSmallText})
            .button.Clicked.Add({row, action});
    };
    add("DebugThousand", "+1K", Art::Coin(), [] { GameManager::Instance()->EarnMoney(1'000); });
    add("DebugMillion", "+1M", Art::Coin(), [] { GameManager::Instance()->EarnMoney(1'000'000); });
    add("DebugTickets", "+10", Art::Ticket(), [] { SaveManager::Instance()->IncreaseTicketCount(10); });
    add("DebugSave", "Save", Sprite::Icon("save"), [] { GameManager::Instance()->SaveGame(); });
}

}  // namespace

void BuildNotices(const StageContext& stage) {
    BuildIdleHint(stage);
    BuildNetworkWarning(stage);
    BuildDeveloperButtons(stage);
}
