/*
 * Replaces the game's tuning with values from the remote store when the component is created. For
 * each group, Stored fetches the text or a default, Announced drops an empty one and logs the
 * rest, and RemoteFields gives access to its parts. RequireRemote turns down unusable values, and
 * Attempt confines a failure to its own group, so the groups after it are still read. The orders
 * of offers, bonus stages, bundles and shapes are built in full before they replace the game's
 * own.
 */
#include "offers/remote/RemoteConfig.h"

#include <optional>

#include "economy/progress/ProgressionValues.h"
#include "engine/core/Log.h"
#include "offers/ads/AdManager.h"
#include "offers/bundles/BundlePopUpManager.h"
#include "offers/bundles/ShopItemOrderController.h"
#include "offers/cycle/RewardedController.h"
#include "offers/remote/ConstantsManager.h"
#include "offers/remote/FirstStagePresets.h"
#include "offers/remote/RemoteFields.h"
#include "playfield/springs/LevelSpringPositionsManager.h"
#include "playfield/view/GroundMaterialManager.h"
#include "sdk/clients/FirstAnalyticsClient.h"
#include "template/flow/SceneController.h"
#include "ui/rating/RateUsWaitInfo.h"

using namespace engine;
using Zelo::Vortan::Runtime::FirstAnalyticsClient;

namespace {

// The last stage has no next one to open.
constexpr int kUnreachableProgress = 9999;
constexpr float kPercent = 100;

std::string Stored(std::string_view key, std::string_view fallback) {
    return FirstAnalyticsClient::Instance()->GetRemoteConfigValue(key, fallback);
}

// An empty value ends its group in silence.
std::optional<std::string> Announced(std::string_view name, std::string value) {
    if (value.empty()) {
        return std::nullopt;
    }
    Log::Info("RemoteConfigString({}):{}", name, value);
    return value;
}

std::optional<RemoteFields> FieldsOf(std::string_view key, std::string_view fallback) {
    // The converting constructor of optional does the work: an empty result stays empty, and a
    // text becomes a RemoteFields.
    return std::optional<RemoteFields>(Announced(key, Stored(key, fallback)));
}

template <class List>
auto& Chosen(List& catalogue, int index) {
    // Only the upper end is tested, so index must not be negative. An empty list turns down every
    // index.
    RequireRemote(index < std::ssize(catalogue), "an index is beyond its list");
    return catalogue[index];
}

template <class Read>
void Attempt(std::string_view failureText, const Read& read) {
    // Nothing is rolled back: whatever read wrote before it threw stays written. That is why the
    // readers check their values first and assign last where they can.
    try {
        read();
    } catch (const std::exception& failure) {
        Log::Warning("{}{}", failureText, failure.what());
    }
}

void ReadInterTime() {
    AdManager& ads = *AdManager::Instance();
    // The fallback is the wait already in force, so a store without this key leaves the timing as
    // it is.
    if (const auto fields = FieldsOf("inter_time", fmt::format("{}", ads.WaitForInter))) {
        const float seconds = fields->Decimal(0);
        RequireRemote(seconds > 0, "the time is not above 0");
        ads.WaitForInter = seconds;
        Log::Info("Inter Time from remote => {}", seconds);
    }
}

void ReadProgression() {
    const Ref<ProgressionValues> values = ProgressionValues::Instance();
    // Without a ProgressionValues the store is not even asked, and the group ends like one with an
    // empty value.
    const auto fields = values ? FieldsOf("progress_s", "78,55,65,65,65") : std::nullopt;
    if (!fields) {
        return;
    }
    std::vector<int> targets = fields->Integers();
    for (const int target : targets) {
        Log::Info("Level Progression from remote => Progression:{}", target);
    }
    // The default text thus becomes 78, 55, 65, 65, 65, 9999: one target for each stage that leads
    // to another, and one for the last stage.
    targets.push_back(kUnreachableProgress);
    values->progressions = std::move(targets);
}

struct Multiplier {
    std::string_view name;
    // A pointer to member, so that ReadMultipliers can fill whichever three fields its caller
    // names.
    float ConstantsManager::*field;
};

void ReadMultipliers(std::string_view key, const std::array<Multiplier, 3>& multipliers) {
    const auto fields = FieldsOf(key, "100,100,100");
    if (!fields) {
        return;
    }
    // All three are read before the first is stored, so a failure on the third leaves the whole
    // group unchanged.
    const std::array percents{fields->Decimal(0), fields->Decimal(1), fields->Decimal(2)};
    for (std::size_t i = 0; i < multipliers.size(); ++i) {
        // The text holds percentages: 150 is stored as 1.5, and the default 100 as 1. The log
        // shows the percentage, not the stored factor.
        Shared<ConstantsManager>().*multipliers[i].field = percents[i] / kPercent;
        Log::Info("{} Constant from remote => {}", multipliers[i].name, percents[i]);
    }
}

void ReadFirstConstants() {
    ReadMultipliers("constants1", {{{"Pattern", &ConstantsManager::PatternConstant},
                                    {"Rewarded", &ConstantsManager::RewardedConstant},
                                    {"Ball Rewarded", &ConstantsManager::ConstantLevelBallRewardedOpenConstant}}});
}

void ReadSecondConstants() {
    ReadMultipliers("constants2", {{{"Special Ball Open", &ConstantsManager::SpecialBallOpenConstant},
                                    {"Special Ball Regen", &ConstantsManager::SpecialBallCoolDownConstant},
                                    {"Bonus Stage Mini", &ConstantsManager::BonusStageMiniConstant}}});
}

void ReadFirstLevel() {
    // The default 0 matches no preset, so the first stage keeps what it has.
    if (const auto fields = FieldsOf("first_level", "0")) {
        const float version = fields->Decimal(0);
        Log::Info("First Level version from remote => {}", version);
        ApplyFirstStagePreset(version);
    }
}

template <class Kind, class Info>
Kind KindWithCard(int number, const std::vector<Info>& cards, Kind Info::*served) {
    // The cast accepts any number; the search after it is what turns down a kind that no card in
    // the list serves. The member pointer served tells the search which field holds the kind, so
    // offers and bundles share this check.
    const auto kind = static_cast<Kind>(number);
    RequireRemote(std::ranges::find(cards, kind, served) != cards.end(), "a kind has no card");
    return kind;
}

}  // namespace

void RemoteConfig::OnCreate() {
    const Ref<FirstAnalyticsClient> store = FirstAnalyticsClient::Instance();
    if (!store || !store->IsRemoteConfigReady()) {
        // Without remote values the ground still gets the colour that groundColors already holds
        // for this stage.
        PaintGround();
        return;
    }
    Attempt("Inter Time Remote Exception:", ReadInterTime);
    Attempt("Ground Color Remote Exception:", [this] { ReadGroundColors(); });
    Attempt("Rewarded Order Remote Exception:", [this] { ReadRewardedOrder(); });
    Attempt("Bonus Level Remote Exception:", [this] { ReadBonusOrder(); });
    Attempt("Bundle Offer Remote Exception:", [this] { ReadBundleOrder(); });
    Attempt("Shop Order Remote Exception:", [this] { ReadShopOrder(); });
    Attempt("Level Shape Order Remote Exception:", [this] { ReadShapeOrder(); });
    Attempt("Rate Us Timing Remote Exception:", [this] { ReadRateUsTiming(); });
    Attempt("Level Progression Remote Exception:", ReadProgression);
    Attempt("Constants1 Remote Exception:", ReadFirstConstants);
    Attempt("Constants2 Remote Exception:", ReadSecondConstants);
    // After the progression, whose first entry a preset overrides.
    Attempt("First Level Remote Exception:", ReadFirstLevel);
}

// Written entry by entry, so a list that runs on too long still colours the stages that there are.
void RemoteConfig::ReadGroundColors() const {
    if (const auto fields = FieldsOf("grnd_color", "0,1,2,3,4,5"); fields && groundColors != nullptr) {
        for (int stage = 0; const int choice : fields->Indexes()) {
            // The position in the text is the stage and the number there picks from colorList:
            // "2,0" gives the first stage colour 2 and the second colour 0.
            Chosen(groundColors->groundColors, stage) = Chosen(colorList, choice);
            // The stage counter moves on inside this call, so removing the log line would write
            // every colour to the first stage. It also makes the log count grounds from 1.
            Log::Info("Ground color from remote => Ground:{}-Color:{}", ++stage, choice);
        }
    }
    PaintGround();
}

void RemoteConfig::PaintGround() const {
    const int stage = SceneController::CurrentStage();
    const Ref<GroundMaterialManager> ground = FindFirst<GroundMaterialManager>();
    // A scene without a ground, or a stage past the end of the list, keeps the look it has.
    if (ground && groundColors != nullptr && stage < std::ssize(groundColors->groundColors)) {
        const GroundColor& entry = groundColors->groundColors[stage];
        ground->SetGroundColor(entry.color, entry.shadowColor);
    }
}

// Without a wait between them, cards would follow one another and leave no time to play. The same goes for bundles.
void RemoteConfig::ReadRewardedOrder() const {
    auto fields = FieldsOf("rw_order", "7,2,6,0,7,110");
    if (!fields || rewardedInfo == nullptr) {
        return;
    }
    // Taken off first, so that only kinds remain for Indexes. The default gives ThreeBallOffer,
    // SpeedIncrease, MoneyOffer, IncomeRewarded and ThreeBallOffer again, each after a wait of
    // 110.
    const float time = fields->TakeLastDecimal();
    RequireRemote(time > 0, "the time is not above 0");
    std::vector<SortInfo> order;
    // Kinds are checked against the rewardedInfo list and not the RewardedInfos map, which
    // RewardedController fills only in its OnStart.
    for (const int number : fields->Indexes()) {
        order.push_back(
            {KindWithCard(number, RewardedController::Instance()->rewardedInfo, &RewardedInfo::type), time});
        Log::Info("Rewarded Index from remote => RewardedIndex:{},Time:{}", number, time);
    }
    rewardedInfo->sortInfos = std::move(order);
}

void RemoteConfig::ReadBonusOrder() const {
    auto fields = FieldsOf("bonus_order", "3,0,1,2,120,450");
    if (!fields || bonusStageData == nullptr) {
        return;
    }
    // The two calls take from the end, so their order matters: the default gives a standby of 450,
    // then a length of 120, and leaves 3,0,1,2 as the choices. A standby of 0 is accepted, a
    // length of 0 is not.
    const int standby = fields->TakeLastInteger();
    const int length = fields->TakeLastInteger();
    RequireRemote(length > 0, "the length is not above 0");
    std::vector<BonusStageInfo> order;
    for (const int choice : fields->Indexes()) {
        const BonusLevelOption& option = Chosen(BonusLevelOptions, choice);
        order.push_back({option.levelname, standby, length, option.type});
        Log::Info("Bonus Level Index from remote => BonusIndex:{},StandBy:{},StageTime:{}", choice, standby, length);
    }
    bonusStageData->bonusStageInfos = std::move(order);
}

void RemoteConfig::ReadBundleOrder() const {
    // The order may be spread over two keys, joined here by a comma: "2,3" and "5,165" read as
    // "2,3,5,165". The wait is the last number of the joined text, so with a second part it must
    // stand there.
    std::string text = Stored("bundle_offr1", "2,3,5,0,1,165");
    if (const std::string rest = Stored("bundle_offr2", ""); !rest.empty()) {
        text += "," + rest;
    }
    std::optional<RemoteFields> fields(Announced("bundle_offer", std::move(text)));
    if (!fields || bundleOfferInfo == nullptr) {
        return;
    }
    const int time = fields->TakeLastInteger();
    RequireRemote(time > 0, "the time is not above 0");
    const std::vector<BundlePopUpInfo>& cards = BundlePopUpManager::Instance()->bundlePopUpInfos;
    std::vector<BundlePopUpSpawnInfo> order;
    for (const int number : fields->Indexes()) {
        order.push_back({KindWithCard(number, cards, &BundlePopUpInfo::popUpType), time});
        Log::Info("Bundle Index from remote => BundleIndex:{},Time:{}", number, time);
    }
    bundleOfferInfo->sort = std::move(order);
}

void RemoteConfig::ReadShopOrder() const {
    const auto fields = FieldsOf("shop_order", "0,1,2,3,4");
    if (!fields || shopOrderData == nullptr) {
        return;
    }
    shopOrderData->ShopItemSiblingIndexes = fields->Indexes();
    for (const int place : shopOrderData->ShopItemSiblingIndexes) {
        Log::Info("Shop Item Sibling Index from remote => Sibling Index:{}", place);
    }
}

void RemoteConfig::ReadShapeOrder() const {
    const Ref<LevelSpringPositionsManager> boards = LevelSpringPositionsManager::Instance();
    const auto fields = boards ? FieldsOf("shape_order", "0,1,2,3,4,5") : std::nullopt;
    if (!fields) {
        return;
    }
    std::vector<ObjectTemplate> order;
    for (const int choice : fields->Indexes()) {
        // Unlike the other orders, this one skips a number beyond its list and goes on: with six
        // shapes, "0,9,2" leaves shapes 0 and 2, and later stages move up by one.
        if (choice < std::ssize(LevelShapeIndexes)) {
            order.push_back(LevelShapeIndexes[choice]);
            Log::Info("Level Shape Index from remote => ShapeIndex:{}", choice);
        }
    }
    // Reached with nothing left when every number was skipped; the boards then keep their present
    // order.
    RequireRemote(!order.empty(), "the order is empty");
    boards->springStageManagerPrefabs = std::move(order);
}

void RemoteConfig::ReadRateUsTiming() const {
    const auto fields = FieldsOf("rateus", "100,172800");
    if (!fields || rateUsWaitInfo == nullptr) {
        return;
    }
    // Both numbers are read before the pair is assigned, so a failure on the second leaves the old
    // waits in place.
    const int first = fields->Integer(0);
    const int denied = fields->Integer(1);
    *rateUsWaitInfo = {static_cast<float>(first), static_cast<float>(denied)};
    Log::Info("Rate Us Timing from remote => firsTimeWait:{},deniedWaitTime:{}", first, denied);
}
