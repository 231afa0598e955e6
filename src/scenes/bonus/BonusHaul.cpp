/*
 * Carries the winnings of one bonus run from the stage where they are earned to the stage that
 * follows. BuildBonusTally opens a fresh count in Shared<UntoldHaul>(), and Tally adds every
 * MoneyEarned amount to it while the run lasts. BuildBonusResult takes the count out again and
 * shows it in a pop-up, which Announcer opens.
 */
#include "scenes/bonus/BonusHaul.h"

#include <optional>
#include <utility>

#include "economy/Figure.h"
#include "engine/canvas/Animator.h"
#include "engine/tween/Tweens.h"
#include "scenes/bonus/BonusContent.h"
#include "scenes/common/PanelSorting.h"
#include "scenes/offers/OfferKit.h"
#include "scenes/stage/StageContext.h"
#include "scenes/stage/StageLayout.h"
#include "template/audio/AudioManager.h"
#include "template/events/Events.h"
#include "ui/PanelActivityController.h"
#include "ui/widgets/UIMoneyParticleManager.h"

using namespace engine;

namespace {

struct Haul {
    int bonusNumber = 0;
    double money = 0;
};

// Empty means there is no run to tell about. Only BuildBonusTally fills it and BuildBonusResult
// empties it.
struct UntoldHaul {
    std::optional<Haul> haul;
};

class Tally final : public Component {
public:
    Ref<Text> text;

    void OnEnable() override { Listen(On<MoneyEarned>(), &Tally::Add); }

private:
    // The sum lives in the shared holder and not in this component, so it is still there for the
    // next scene. value() throws on an empty holder, so BuildBonusTally fills it before it adds
    // this component.
    void Add(float amount) {
        double& total = Shared<UntoldHaul>().haul.value().money;
        total += amount;
        text->SetText(Figure::Whole(total));
    }
};

class Announcer final : public Component {
public:
    Ref<PanelActivityController> panel;

    void OnStart() override {
        panel->OpenPanel();
        AudioManager::Instance()->PlaySound("LevelUp", true);
        UIMoneyParticleManager::Instance()->PlayParticle();
    }
};

void AddTotal(SceneObject& card, double money) {
    Text& total =
        Kit::Label(card, "0", Place::TopBand(Kit::kBelowHero + 86, 130, 56), {.size = 112, .icon = Art::Coin()});
    // Eases out: at t = 0.5 the label already shows 75% of the money, and at t = 1 exactly all of
    // it.
    const auto countUp = [&total, money](Animator&, float t) {
        total.SetText(Figure::Whole(money * (1 - (1 - t) * (1 - t))));
    };
    total.GetObject().AddComponent<Animator>().clips = {{.duration = 0.9f, .pose = countUp}};
}

}  // namespace

void BuildBonusTally(const StageContext& stage) {
    // Bonus stages are numbered after the ordinary ones, so the first has index kStageCount and
    // becomes number 0, its place in the themes.
    Shared<UntoldHaul>().haul = Haul{.bonusNumber = stage.index - kStageCount};
    const BoxStyle plate{.radius = 64, .color = Theme::kInk, .border = 6, .borderColor = Theme::kGold};
    Image& pill = Kit::Picture(stage.hud, Sprite::Box(plate), StageLayout::kBonusTally);
    pill.GetObject().name = "BonusTally";
    Kit::Label(pill, "WON SO FAR", Place::TopBand(12, 36, 40), {.size = 30, .color = kWhite});
    pill.GetObject().AddComponent<Tally>().text =
        Kit::Label(pill, "0", Place::Fill(40, 44, 40, 10), {.size = 64, .color = Theme::kGold, .icon = Art::Coin()});
}

void BuildBonusResult(const StageContext& stage) {
    // Taking the haul and clearing the holder in one step keeps the pop-up from coming back on the
    // next stage.
    const std::optional<Haul> haul = std::exchange(Shared<UntoldHaul>().haul, std::nullopt);
    if (!haul) {
        return;
    }
    const BonusTheme& theme = Shared<BonusContent>().themes.at(haul->bonusNumber);
    SortingElement& sorting = AddSortedContainer(stage.popUps, "BonusResultTurn");
    const Kit::PopUpParts popUp = Kit::PopUp(*sorting.element, "BonusResult", theme.title,
                                             {.tone = theme.tone, .hero = Art::CoinPile(), .height = 980});
    OfferKit::Twinkle(popUp.hero);
    Kit::Label(popUp.card, "What a run! You brought home", Place::TopBand(Kit::kBelowHero + 14, 60, 56),
               {.color = Theme::kSoftInk});
    AddTotal(popUp.card, haul->money);

    auto& panel = stage.AddManager<PanelActivityController>("BonusResultManager");
    panel.sortingElement = sorting;
    panel.panel = popUp.root;
    panel.GetObject().AddComponent<Announcer>().panel = panel;

    Kit::Button(popUp.card, "BonusResultClose", "CONTINUE", Place::Bottom(0, 64, 640, 156),
                {.icon = Sprite::Icon("arrow_forward"), .textSize = 62})
        .button.Clicked.Add({panel, &PanelActivityController::ClosePanel});
}
