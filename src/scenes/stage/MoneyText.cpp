#include "scenes/stage/MoneyText.h"

#include <array>
#include <cmath>

#include "economy/income/BillboardSprite.h"
#include "economy/income/EarnMoneyAnimation.h"
#include "economy/income/MoneyTextController.h"
#include "engine/canvas/WorldText.h"
#include "playfield/pool/MoneyPoolObject.h"
#include "playfield/pool/PoolManager.h"
#include "playfield/springs/SpringStageController.h"
#include "scenes/kit/Theme.h"

using namespace engine;

namespace {

// These are shares of the board's radius.
constexpr float kRise = 0.24f;
constexpr float kElbowRoom = 0.34f;
constexpr float kRoomPerDigit = 0.05f;

struct MoneyTextKind {
    PoolType type;
    Color color;
    // A share of the board's radius.
    float size;
    // Enough for as many balls as usually pay in this kind, at top speed.
    int poolSize;
};

constexpr std::array kKinds{
    MoneyTextKind{PoolType::DollarText, Theme::kGreen, 0.095f, 96},
    MoneyTextKind{PoolType::DollarText_1, Color::Hex(0x087F8C), 0.1f, 24},
    MoneyTextKind{PoolType::DollarText_2, Theme::kBlue, 0.105f, 12},
    MoneyTextKind{PoolType::DollarText_3, Theme::kPurple, 0.105f, 12},
    MoneyTextKind{PoolType::DollarText_4, Theme::kRed, 0.11f, 12},
    MoneyTextKind{PoolType::DollarText_5, Theme::kOrange, 0.11f, 12},
    MoneyTextKind{PoolType::DollarText_6, Color::Hex(0xC2188F), 0.125f, 6},
};

class FittedMoneyText;

// Dozens of balls bounce side by side. Of texts that would overlap, only the first or the richest is drawn.
class TextCrowd final : public Component {
public:
    TextCrowd() { drawn.reserve(kLikelyMost); }

    void Admit(FittedMoneyText& newcomer, float elbowRoom);

private:
    static constexpr std::size_t kLikelyMost = 32;

    std::vector<Ref<FittedMoneyText>> drawn;
};

// Springs stand at the screen's very edge, and the camera backs away as the board grows. This keeps a text in view,
// and at one size.
class FittedMoneyText final : public MoneyTextAnimation {
public:
    Ref<TextCrowd> crowd;

    WorldText& Text() const { return *moneyTextController->amountText; }

    void Setup(Vector3 newWorldPos, float currentMoney, float earnAmount, const Handler<>& endAction) override {
        constexpr Vector3 kTowardMiddle{0.76f, 1, 0.9f};
        MoneyTextAnimation::Setup(newWorldPos * kTowardMiddle, currentMoney, earnAmount, endAction);
        const float radius = SpringStageController::Instance()->CurrentStageDistance();
        GetTransform().SetLocalScale(Vector3(radius));
        moneyTextController->movementTarget = kUp * (kRise * radius);
        const float digits = std::log10(1 + earnAmount);
        crowd->Admit(*this, (kElbowRoom + kRoomPerDigit * digits) * radius);
    }
};

void TextCrowd::Admit(FittedMoneyText& newcomer, float elbowRoom) {
    std::erase_if(drawn, [&](const auto& other) { return other.Get() == &newcomer || !other->Text().IsRunning(); });
    const auto isClose = [&](const Ref<FittedMoneyText>& other) {
        return SquaredLength(other->worldPos - newcomer.worldPos) < elbowRoom * elbowRoom;
    };
    const bool crowdedOut = std::ranges::any_of(
        drawn, [&](const auto& other) { return isClose(other) && other->earnedMoney >= newcomer.earnedMoney; });
    newcomer.Text().SetEnabled(!crowdedOut);
    if (crowdedOut) {
        return;
    }
    for (const Ref<FittedMoneyText>& other : drawn) {
        other->Text().SetEnabled(!isClose(other));
    }
    drawn.emplace_back(newcomer);
}

void BuildMoneyText(SceneObject& object, const MoneyTextKind& kind, TextCrowd& crowd) {
    object.SetActive(false);
    auto& text = object.AddComponent<WorldText>();
    text.color = kind.color;
    text.size = kind.size;
    text.outline = 0.14f;
    text.outlineColor = kWhite;

    auto& pooled = object.AddComponent<MoneyPoolObject>();
    pooled.poolType = kind.type;

    auto& controller = object.AddComponent<MoneyTextController>();
    controller.poolObject = pooled;
    controller.amountText = text;
    controller.textToFade = {text};

    auto& animation = object.AddComponent<FittedMoneyText>();
    animation.moneyTextController = controller;
    animation.crowd = crowd;
    animation.animationTime = 0.75f;
    pooled.earnMoneyComp = animation;

    auto& billboard = object.AddComponent<BillboardSprite>();
    billboard.flip = true;
    pooled.billboardComp = billboard;
}

}  // namespace

void AddMoneyTextPools(PoolManager& poolManager) {
    const Ref<TextCrowd> crowd = poolManager.GetObject().AddComponent<TextCrowd>();
    for (const MoneyTextKind& kind : kKinds) {
        const auto build = [&kind, crowd](SceneObject& text) { BuildMoneyText(text, kind, *crowd); };
        poolManager.pools.push_back(
            {.prefab = {"MoneyText", build}, .maximumInstances = kind.poolSize, .poolType = kind.type});
    }
}
