/*
 * Gives the pool manager one pool for each row of a table of text kinds. A pool carries a callback
 * that builds its text object, so nothing is built while the pools are being added. The components
 * of a text all sit on one object and refer to one another, which fixes the order in which they
 * are created and joined.
 */
#include "scenes/stage/MoneyText.h"

#include <array>

#include "economy/income/BillboardSprite.h"
#include "economy/income/MoneyTextController.h"
#include "engine/canvas/WorldText.h"
#include "playfield/pool/MoneyPoolObject.h"
#include "playfield/pool/PoolManager.h"
#include "scenes/kit/Theme.h"
#include "scenes/stage/FittedMoneyText.h"

using namespace engine;

namespace {

struct MoneyTextKind {
    PoolType type;
    Color color;
    // A share of the board's radius.
    float size;
    // Enough for as many balls as usually pay in this kind, at top speed.
    int poolSize;
};

// The rows allow 96 + 24 + 4 * 12 + 6 = 174 texts together.
constexpr std::array kKinds{
    MoneyTextKind{PoolType::DollarText, Theme::kGreen, 0.095f, 96},
    MoneyTextKind{PoolType::DollarText_1, Color::Hex(0x087F8C), 0.1f, 24},
    MoneyTextKind{PoolType::DollarText_2, Theme::kBlue, 0.105f, 12},
    MoneyTextKind{PoolType::DollarText_3, Theme::kPurple, 0.105f, 12},
    MoneyTextKind{PoolType::DollarText_4, Theme::kRed, 0.11f, 12},
    MoneyTextKind{PoolType::DollarText_5, Theme::kOrange, 0.11f, 12},
    MoneyTextKind{PoolType::DollarText_6, Color::Hex(0xC2188F), 0.125f, 6},
};

void BuildMoneyText(SceneObject& object, const MoneyTextKind& kind) {
    // Switched off first, so that the components are added and joined while the object is
    // inactive.
    object.SetActive(false);
    auto& text = object.AddComponent<WorldText>();
    text.color = kind.color;
    text.size = kind.size;
    text.outline = 0.14f;
    text.outlineColor = kWhite;
    text.staysInView = true;

    auto& pooled = object.AddComponent<MoneyPoolObject>();
    pooled.poolType = kind.type;

    auto& controller = object.AddComponent<MoneyTextController>();
    controller.poolObject = pooled;
    controller.amountText = text;
    controller.textToFade = {text};

    auto& animation = object.AddComponent<FittedMoneyText>();
    animation.moneyTextController = controller;
    animation.animationTime = 0.75f;
    // The pooled object was needed by the controller before this animation existed, so its links
    // to the animation and the billboard are filled in afterwards.
    pooled.earnMoneyComp = animation;

    auto& billboard = object.AddComponent<BillboardSprite>();
    billboard.flip = true;
    pooled.billboardComp = billboard;
}

}  // namespace

void AddMoneyTextPools(PoolManager& poolManager) {
    for (const MoneyTextKind& kind : kKinds) {
        // The callback keeps a reference to the row and is stored in the pool. That holds because
        // the table is static and outlives the loop; a row copied into the loop variable would be
        // gone by the time a text is built.
        const auto build = [&kind](SceneObject& text) { BuildMoneyText(text, kind); };
        poolManager.pools.push_back(
            {.prefab = {"MoneyText", build}, .maximumInstances = kind.poolSize, .poolType = kind.type});
    }
}
