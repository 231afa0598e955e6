/*
 * Opens the shop for ball looks and checks how sets are bought, earned through advertisements,
 * selected and remembered. Most steps are taps in a script, while some call a button's handler or
 * the save directly to reach cases that a tap cannot. Looks are told apart by the skin tile of a
 * model's first material, which SkinOf reads both from the ball in play and from fresh copies of
 * the prefabs.
 */
#include <set>

#include "engine/canvas/Text.h"
#include "engine/graphics/MeshRenderer.h"
#include "playfield/balls/BallTrailManager.h"
#include "playfield/looks/BallSetButtonManager.h"
#include "playfield/looks/BallVisualManager.h"
#include "playfield/looks/BallsVisualManager.h"
#include "playfield/looks/ShopManager.h"
#include "playfield/looks/UIBallUnlockManager.h"
#include "playfield/looks/UIUnlockableElement.h"
#include "playfield/patterns/PatternChanger.h"
#include "scenes/playfield/BallLooks.h"
#include "template/events/Events.h"
#include "ui/PanelTest.h"

using namespace engine;

namespace {

// The index of a set is the same among the shop's buttons and among the looks of a level.
constexpr int kSport = 1;
constexpr int kElemental = 2;

class BallSetsTest : public PanelTest {
protected:
    void Open() { Play("tap BallsButton\nwait 0.4"); }
    BallSetButtonManager& Set(int index) { return *Find<ShopManager>().ballSetButtons.at(index); }

    static int SkinOf(const SceneObject& model) {
        return model.GetComponentInChildren<MeshRenderer>()->sharedMaterials.front()->skin.tile;
    }
    static int WornSkin() { return SkinOf(*FindFirst<BallVisualManager>()->meshObject); }
    // Needs a copy of the prefab at the first level, as the skin is read from a model in the
    // scene.
    static int FirstSkinOf(int set) {
        return SkinOf(Instantiate(Shared<BallLooks>().byLevel[0]->ballVisuals[set].levelPrefab));
    }

    int LevelsReached() {
        const auto& elements = Find<UIBallUnlockManager>().elements;
        return static_cast<int>(std::ranges::count_if(elements, [](const auto& element) { return element->unlocked; }));
    }
};

TEST_F(BallSetsTest, ASetIsBoughtOnceWithEnoughMoneyAndWornAcrossARestart) {
    Open();
    EXPECT_FALSE(Game().CanTap("SportUnlock"));
    EXPECT_FALSE(Game().CanTap("SportShelf"));
    // Goes past the disabled button straight to its handler, which has to check the money itself.
    Set(kSport).Unlock_Button();
    EXPECT_FALSE(Set(kSport).UnLock());

    Play("tap BallsClose");
    const auto price = static_cast<float>(Set(kSport).price);
    Save().SetMoney(3 * price);
    Open();
    Play("tap SportUnlock");
    // The set is already owned, so this must neither charge again nor send another event. Of three
    // prices, two remain.
    Set(kSport).Unlock_Button();
    EXPECT_NEAR(Save().GetMoney(), 2 * price, 50);
    EXPECT_EQ(Sent("UI:Balls:Shop:Sport:Buy:Clicked"), 1);
    // Buying does not put the set on. That takes the tap on the select button.
    EXPECT_EQ(WornSkin(), FirstSkinOf(0));

    Play("tap SportSelect");
    EXPECT_TRUE(Game().CanTap("ClassicSelect"));
    Play("restart\nwait 0.2");
    EXPECT_EQ(WornSkin(), FirstSkinOf(kSport));
    Open();
    EXPECT_EQ(Set(kSport).selectText->GetText(), "SELECTED");
    EXPECT_FALSE(Game().CanTap("SportSelect"));
}

TEST_F(BallSetsTest, OnlyAdvertisementsWatchedToTheEndCountTowardASet) {
    const std::string watch = "wait 1\ntap ElementalUnlock\nwait 4\ntap AdClose\nwait 0.3\n";
    Open();
    // The first advertisement runs for 4 seconds and counts. The second is closed after 1 second
    // and must leave the count at 1/3, also after the restart.
    Play(watch + "expect 1/3\nwait 1\ntap ElementalUnlock\nwait 1\ntap AdClose\nwait 0.3\nexpect 1/3\nrestart");
    Open();
    // The second full viewing makes 2 of 3, which is not yet enough. The third, below, unlocks the
    // set.
    Play("expect 1/3\n" + watch);
    EXPECT_FALSE(Set(kElemental).UnLock());
    Play(watch + "restart");
    Open();
    EXPECT_TRUE(Game().CanTap("ElementalSelect"));
}

TEST_F(BallSetsTest, ASetGivenFromElsewhereIsMarkedWhenTheShopNextOpens) {
    Open();
    Play("tap PatternsTab\ntap BallsClose");
    // The set is given and put on while the shop is closed, so its buttons can only catch up when
    // it opens.
    Save().AddNewBallVisual(kElemental);
    Find<BallsVisualManager>().ChangeVisual(kElemental);
    Open();
    EXPECT_EQ(Set(kElemental).selectText->GetText(), "SELECTED");
    EXPECT_TRUE(Game().CanTap("ClassicSelect"));
    EXPECT_EQ(Sent("UI:Balls:Shop:Shown"), 2);
    EXPECT_EQ(Sent("UI:Balls:Patterns:Shown"), 1);
}

// A unit starts just above its limit for thousands and millions, so 1000 gives no text and
// 1,000,000 is still "1000K". A billion already counts as one. The rest is cut off, not rounded:
// 1999 becomes "1K".
TEST_F(BallSetsTest, PricesAreCutToThousandsMillionsOrBillions) {
    const std::pair<int, const char*> cases[] = {{1000, ""},           {1001, "1K"},      {1999, "1K"},
                                                 {1'000'000, "1000K"}, {1'000'001, "1M"}, {1'000'000'000, "1B"}};
    for (const auto& [price, text] : cases) {
        Set(kSport).ChangeCostText(price);
        EXPECT_EQ(Set(kSport).costText->GetText(), text) << price;
    }
}

TEST_F(BallSetsTest, EveryLookIsDistinctAndAnUnknownSetChangesNothing) {
    Game();
    std::set<int> skins;
    for (const auto& level : Shared<BallLooks>().byLevel) {
        for (const BallVisual& look : level->ballVisuals) {
            const SceneObject& model = Instantiate(look.levelPrefab);
            EXPECT_TRUE(model.GetComponent<BallTrailManager>());
            // The set drops duplicates, so two looks with the same skin would bring the count
            // below 48.
            skins.insert(SkinOf(model));
        }
    }
    EXPECT_EQ(skins.size(), 48U);

    // One index just past the last set and one below the first. Both must leave the ball as it
    // was.
    for (const int unknown : {6, -1}) {
        Find<BallsVisualManager>().ChangeVisual(unknown);
        EXPECT_EQ(WornSkin(), FirstSkinOf(0));
    }
    Open();
    Play("tap BallsTab\ntap ShopTab\ntap ClassicSelect");
}

TEST_F(BallSetsTest, LevelsAndPatternsAreSecretUntilReached) {
    settings.game.scene = "Stage3";
    Open();
    EXPECT_EQ(LevelsReached(), 3);
    // The event carries an index from 0, so 5 means six levels. The count follows the latest
    // event, even downwards, as the 0 below shows.
    Raise<NewBallLevelAchieved>(5);
    EXPECT_EQ(LevelsReached(), 6);
    Raise<NewBallLevelAchieved>(0);
    EXPECT_EQ(LevelsReached(), 1);

    // Unlocked before the tab is opened. The patterns still locked appear as question marks, and
    // this one under its name.
    Save().UnlockPattern(PatternType::BonusStage8);
    Play("tap PatternsTab\nexpect ??????");
    EXPECT_TRUE(Game().Shows(Find<PatternChanger>().GetPatternInfo(PatternType::BonusStage8)->name));
}

}  // namespace
