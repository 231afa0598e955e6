/*
 * Feeds remote values, good and bad, to the game and checks what they change. Tuning turns the
 * settings that the keys control into text, so that two states can be compared as a whole: one key
 * may change its own entry and must leave the others alone. The value tests take such a picture
 * before and after a new start, and the preset tests check how the first stage is set up. Both
 * then let a bot play, because a value that is accepted but leaves the game stuck would be a
 * failure too.
 */
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "economy/progress/ProgressionValues.h"
#include "economy/upgrades/UpgradeInfoManager.h"
#include "engine/core/Scenes.h"
#include "offers/OffersTest.h"
#include "offers/ads/AdManager.h"
#include "offers/remote/ConstantsManager.h"
#include "playfield/springs/LevelSpringPositionsManager.h"
#include "scenes/offers/RemoteAssets.h"
#include "scenes/playfield/Boards.h"
#include "scenes/stage/StageTables.h"

namespace {

using engine::Shared;

template <class List, class Describe>
std::string Joined(const List& list, const Describe& describe) {
    std::vector<std::string> parts;
    parts.reserve(std::size(list));
    for (const auto& entry : list) {
        parts.push_back(fmt::format("{}", describe(entry)));
    }
    return fmt::format("{}", fmt::join(parts, " "));
}

// Returns a function that gives an entry's index in the catalogue. The catalogue is moved into
// that function, so it outlives this call. An entry without a match gives the size of the
// catalogue instead of an error, and of several matches the first counts.
template <class Entry, class Same>
auto PlaceIn(std::vector<Entry> catalogue, Same same) {
    return [catalogue = std::move(catalogue), same](const Entry& entry) {
        return std::ranges::find_if(catalogue, [&](const Entry& other) { return same(entry, other); }) -
               catalogue.begin();
    };
}

// What each key rewrites, as text.
std::map<std::string, std::string> Tuning() {
    // Reads the settings that the running game holds, so a game must have been started first.
    const auto& assets = Shared<RemoteAssets>();
    const auto& constants = Shared<ConstantsManager>();
    const auto itself = [](int number) { return number; };
    const auto offer = [](const SortInfo& info) {
        return fmt::format("{}@{}", static_cast<int>(info.type), info.time);
    };
    const auto bundle = [](const auto& info) {
        return fmt::format("{}@{}", static_cast<int>(info.type), info.openTime);
    };
    const auto bonus = [](const BonusStageInfo& info) {
        return fmt::format("{}@{}/{}", static_cast<int>(info.type), info.bonusStageTime, info.standbyTime);
    };
    // Board templates are compared by name; the ground colours below are compared by value.
    const auto shape = PlaceIn(StageBoardTemplates(), [](const auto& a, const auto& b) { return a.name == b.name; });
    const auto ground = PlaceIn(Shared<PlayfieldContent>().GroundColors(), std::equal_to());
    return {
        {"inter_time", fmt::format("{}", AdManager::Instance()->WaitForInter)},
        {"grnd_color", Joined(assets.groundColors.groundColors, ground)},
        {"rw_order", Joined(assets.offerOrder.sortInfos, offer)},
        {"bonus_order", Joined(assets.bonusStages.bonusStageInfos, bonus)},
        {"bundle_offr1", Joined(assets.bundleOrder.sort, bundle)},
        {"shop_order", Joined(assets.shopOrder.ShopItemSiblingIndexes, itself)},
        {"shape_order", Joined(LevelSpringPositionsManager::Instance()->springStageManagerPrefabs, shape)},
        {"rateus", fmt::format("{} {}", assets.rateUsWait.firstTimeWait, assets.rateUsWait.deniedWait)},
        {"progress_s", Joined(ProgressionValues::Instance()->progressions, itself)},
        {"constants1", fmt::format("{} {} {}", constants.PatternConstant, constants.RewardedConstant,
                                   constants.ConstantLevelBallRewardedOpenConstant)},
        {"constants2", fmt::format("{} {} {}", constants.SpecialBallOpenConstant, constants.SpecialBallCoolDownConstant,
                                   constants.BonusStageMiniConstant)},
        {"first_level", fmt::format("{}", BallsManager::Instance()->BallCount())},
    };
}

class RemoteConfigTest : public OffersTest {
protected:
    // The game earns, reacts to purchases and can go on to the last stage.
    void ExpectPlayable(int seconds) {
        // The level is taken before the bot plays, so a higher one afterwards shows that balls
        // could be bought with these settings.
        const int level = Save().GetUpgradeLevelByUpgradeType(UpgradeType::BuyBall, 0);
        Play(fmt::format("bot eager {}", seconds));
        EXPECT_GT(Save().GetUpgradeLevelByUpgradeType(UpgradeType::BuyBall, 0), level);
        // The last stage is loaded directly rather than reached, to try the settings there as
        // well.
        engine::Scenes::Load("Stage6");
        Game().Wait(1);
        EXPECT_GT(Balls(), 0);
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }
};

TEST_F(RemoteConfigTest, AnEmptyStoreGivesTheBuiltInOrdersAndAnUnreadyOneTheShippedOnes) {
    // Text that is not JSON makes the store unready. No key is looked up, and the shipped order of
    // nine bundles stays.
    PlaceFile("remote-config.json", "not a store");
    Game();
    EXPECT_EQ(log.Count("RemoteConfigString"), 0);
    EXPECT_EQ(Shared<RemoteAssets>().bundleOrder.sort.size(), 9);

    // An empty object is a ready store without values. The 12 lookups now happen, and the orders
    // come from the code: five bundles at 165 seconds instead of the nine shipped.
    PlaceFile("remote-config.json", "{}");
    Game().Restart();
    const auto tuning = Tuning();
    EXPECT_EQ(log.Count("RemoteConfigString"), 12);
    EXPECT_EQ(log.Count("Remote Exception"), 0);
    EXPECT_EQ(tuning.at("inter_time"), "180");
    EXPECT_EQ(tuning.at("rw_order"), "7@110 2@110 6@110 0@110 7@110");
    EXPECT_EQ(tuning.at("bundle_offr1"), "2@165 3@165 5@165 0@165 1@165");
    EXPECT_EQ(tuning.at("bonus_order"), "3@120/450 0@120/450 1@120/450 2@120/450");
}

struct RemoteCase {
    // One key and the raw text stored under it.
    std::string key;
    std::string value;
    // Empty where the old value has to stay.
    std::string result;
    // The start of the group's failure line, if it fails.
    std::string failure;
};

// GoogleTest calls this to print the parameter, so a failing case shows as key and value.
void PrintTo(const RemoteCase& remote, std::ostream* out) {
    *out << remote.key << "=" << remote.value;
}

// Lists end with their times: "1,,4,7.5" gives types 1, 0 and 4 at 7.5 seconds, the blank reading
// as 0, and bonus_order ends with two times. Constants are percentages, so 50 becomes 0.5. Shapes
// out of range are dropped, and it is a failure when none is left. Ground colours are written
// place by place: "5, 4,x" changes three places and keeps the other three, while seven entries
// fill all six and then fail. A first_level of 2.5 changes nothing and reports nothing, but "2,5"
// counts as 2.
const std::vector<RemoteCase> kCases{
    {"inter_time", " +12.5 ", "12.5", ""},
    {"inter_time", "30,40", "30", ""},
    {"inter_time", "", "", ""},
    {"inter_time", "soon", "", "Inter Time"},
    {"inter_time", "-5", "", "Inter Time"},
    {"inter_time", "NaN", "", "Inter Time"},
    {"inter_time", "1e60", "", "Inter Time"},
    {"grnd_color", "5, 4,x", "5 4 0 3 4 5", ""},
    {"grnd_color", "1,1,1,1,1,1,1", "1 1 1 1 1 1", "Ground Color"},
    {"grnd_color", "3,-1", "", "Ground Color"},
    {"grnd_color", "6", "", "Ground Color"},
    {"rw_order", "1,,4,7.5", "1@7.5 0@7.5 4@7.5", ""},
    {"rw_order", "110", "", "Rewarded Order"},
    {"rw_order", "0,3,110", "", "Rewarded Order"},
    {"rw_order", "0,8,110", "", "Rewarded Order"},
    {"rw_order", "0,Infinity", "", "Rewarded Order"},
    {"rw_order", "0,2,", "", "Rewarded Order"},
    {"bonus_order", "2,2,60,0", "2@60/0 2@60/0", ""},
    {"bonus_order", "450", "", "Bonus Level"},
    {"bonus_order", "120,450", "", "Bonus Level"},
    {"bonus_order", "4,120,450", "", "Bonus Level"},
    {"bonus_order", "1,0,450", "", "Bonus Level"},
    {"bundle_offr1", "8,4,6", "8@6 4@6", ""},
    {"bundle_offr1", "165", "", "Bundle Offer"},
    {"bundle_offr1", "9,165", "", "Bundle Offer"},
    {"bundle_offr1", "2,99999999999", "", "Bundle Offer"},
    {"shop_order", "9,9,0,1,2,3,4", "9 9 0 1 2 3 4", ""},
    {"shop_order", "-1,0", "", "Shop Order"},
    {"shape_order", "5,9,0", "5 0", ""},
    {"shape_order", "6,7", "", "Level Shape Order"},
    {"shape_order", "0,-2", "", "Level Shape Order"},
    {"rateus", "5,60", "5 60", ""},
    {"rateus", "5", "", "Rate Us Timing"},
    {"progress_s", "500", "500 9999", ""},
    {"progress_s", "900,0,-3,0,0,0", "900 0 -3 0 0 0 9999", ""},
    {"constants1", "50,200,100", "0.5 2 1", ""},
    {"constants1", "0,0,-100", "0 0 -1", ""},
    {"constants1", "50,200", "", "Constants1"},
    {"constants2", "0,0,0", "0 0 0", ""},
    {"constants2", "50,nan,100", "", "Constants2"},
    {"first_level", "2.0", "8", ""},
    {"first_level", "2.5", "", ""},
    {"first_level", "2,5", "8", ""},
    {"first_level", "-inf", "", "First Level"},
};

class RemoteValueTest : public RemoteConfigTest, public testing::WithParamInterface<RemoteCase> {};

TEST_P(RemoteValueTest, ChangesOnlyItsOwnGroupAndLeavesTheGamePlayable) {
    // The first start, with the key left empty, supplies the expected picture; only the entry of
    // this key is then replaced, and only if the case names a result.
    const RemoteCase& remote = GetParam();
    // An empty value leaves what was shipped.
    PlaceFile("remote-config.json", nlohmann::json{{remote.key, ""}}.dump());
    Game();
    auto expected = Tuning();
    if (!remote.result.empty()) {
        expected.at(remote.key) = remote.result;
    }

    PlaceFile("remote-config.json", nlohmann::json{{remote.key, remote.value}}.dump());
    // The game is ended and started anew so that it reads the changed store.
    Game().Crash();
    Game().Start();
    EXPECT_EQ(Tuning(), expected);
    // A rejected value is reported once. The next check counts only the lines that carry the
    // group's name, so equal counts mean that the report came from the right group.
    EXPECT_EQ(log.Count("Remote Exception:"), remote.failure.empty() ? 0 : 1);
    EXPECT_EQ(log.Count(remote.failure + " Remote Exception:"), log.Count("Remote Exception:"));
    ExpectPlayable(25);
}

INSTANTIATE_TEST_SUITE_P(GoodAndHostile, RemoteValueTest, testing::ValuesIn(kCases));

struct PresetCase {
    std::string version;
    // Balls at each level, counted from level 0: {0, 8} means none at level 0 and eight at level
    // 1.
    std::vector<int> ballsByLevel;
    int target;
    // Index into the alternative upgrade tables. Without a value the preset uses the ordinary
    // table of the first stage.
    std::optional<int> upgrades;
};

void PrintTo(const PresetCase& preset, std::ostream* out) {
    *out << preset.version;
}

class FirstStagePresetTest : public RemoteConfigTest, public testing::WithParamInterface<PresetCase> {};

TEST_P(FirstStagePresetTest, SetsUpAStageThatCanBeFinished) {
    const PresetCase& preset = GetParam();
    // A progression is sent along with the preset. Its first target would be 7, but the expected
    // targets are 50, 65 and 78, so the preset has to win.
    PlaceFile("remote-config.json", nlohmann::json{{"first_level", preset.version}, {"progress_s", "7,55"}}.dump());
    Game().Wait(3);
    EXPECT_EQ(BallsManager::Instance()->GetBallCount_Level(), preset.ballsByLevel);
    EXPECT_EQ(Find<ProgressionValues>().GetProgression(), preset.target);
    const auto& tables = Shared<StageTables>();
    EXPECT_EQ(Find<UpgradeInfoManager>().levelUpgradeInfos.front().upgrades,
              (preset.upgrades ? tables.alternativeUpgrades.at(*preset.upgrades) : tables.upgrades.front()).upgrades);
    // Some presets place balls above level 0. Setting these up must not count as reaching a new
    // level, which would bring up the one more ball card.
    EXPECT_EQ(Sent("SpecialOffers:0:Shown:OneMoreBall"), 0);

    // The bot plays a minute at a time for at most 15 minutes and stops once the next scene is
    // unlocked.
    for (int minute = 0; minute < 15 && Save().GetUnlockedSceneIndex() == 0; ++minute) {
        Play("bot eager 60");
    }
    EXPECT_EQ(Save().GetUnlockedSceneIndex(), 1);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, FirstStagePresetTest,
                         testing::Values(PresetCase{"1", {1}, 50, 0}, PresetCase{"2", {8}, 78, {}},
                                         PresetCase{"3", {8}, 65, 2}, PresetCase{"4", {0, 8}, 65, 3},
                                         PresetCase{"5", {2, 2, 2, 2}, 65, 4}));

}  // namespace
