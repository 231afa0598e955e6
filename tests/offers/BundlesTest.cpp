/*
 * Checks the bundle cards that open by a remote order, and the shop that sells some of the same
 * packs. In a remote order the last number is the waiting time in seconds and those before it are
 * bundle types, so "2,0,4" means types 2 and 0 after 4 seconds each. Cards and shop share the
 * save, which is where ownership, money, tickets and the place in the order are read.
 */
#include "engine/core/EnumNames.h"
#include "offers/OffersTest.h"
#include "offers/bundles/BundlePopUpCardController.h"
#include "offers/bundles/BundlePopUpManager.h"
#include "offers/bundles/BundlePopUpTimer.h"
#include "offers/bundles/ShopItemOrderController.h"
#include "scenes/offers/OfferContent.h"

namespace {

class BundlesTest : public OffersTest {
protected:
    // at() throws for a type that has no card, so it cannot be used for one that was erased.
    BundlePopUpCardController& Card(BundlePopUpType type) {
        return *Find<BundlePopUpManager>().BundlePopUpInfos.at(type);
    }
};

TEST_F(BundlesTest, EveryCardGrantsWhatItShowsExactlyOnce) {
    // Together the two orders list types 0 to 8 in the same sequence as the enum members, which
    // the loop relies on when it waits for each card in turn.
    Begin({{"bundle_offr1", "0,1,2,3"}, {"bundle_offr2", "4,5,6,7,8,1"}});
    for (const auto& kind : engine::kEnumMembers<BundlePopUpType>) {
        SCOPED_TRACE(kind.name);
        const BundleContent& content = engine::Shared<OfferContent>().BundleNamed(kind.name);
        WaitFor(content.name + "Claim");
        EXPECT_TRUE(OfferMutes());
        EXPECT_FALSE(Game().CanTap(content.name + "Close"));
        const float money = Save().GetMoney();
        const int tickets = Save().GetTicketCount();

        Game().Tap(content.name + "Claim");
        // A second claim straight after the tap must add nothing, or the differences below would
        // come out doubled.
        Card(kind.value).Claim();
        // The balls go on earning between the two readings, hence the tolerance of 10.
        EXPECT_NEAR(Save().GetMoney() - money, content.cash, 10);
        EXPECT_EQ(Save().GetTicketCount() - tickets, content.tickets);
        // Once granted, noads stays set, so a bundle that does not include it is not checked for
        // it.
        EXPECT_TRUE(Save().gameSave.noads || !content.noAds);
        EXPECT_EQ(Save().gameSave.visualSetIndex, content.ballSet.value_or(0));
        EXPECT_TRUE(Save().IsBallVisualAchieved(content.ballSet.value_or(0)));
        EXPECT_EQ(Sent("BundleOffers:" + content.name + ":Claimed"), 1);

        Game().Tap(content.name + "Close");
        EXPECT_FALSE(OfferMutes());
    }
}

// The starter pack is type 2 and stands first in the order. Bought in the shop, it may not open as
// a card, and after 13 seconds, well over its 4, the index is still 0 because the order has not
// moved past it.
TEST_F(BundlesTest, WhatTheShopGaveIsNotGivenAgainAndTheOrderWaitsOnIt) {
    Begin({{"bundle_offr1", "2,0,4"}});
    Play("tap ShopButton\ntap ShopStarterPack\ntap ShopClose\nrestart\nwait 13\ntap ShopButton");
    EXPECT_EQ(Sent("UI:Shop:StarterPack:Clicked"), 1);
    EXPECT_EQ(Sent("UI:Shop:Closed"), 1);
    EXPECT_FALSE(Game().CanTap("ShopStarterPack"));
    EXPECT_TRUE(Game().CanTap("ShopSuperPack"));
    EXPECT_EQ(Save().GetBundlePopUpIndex(), 0);
    EXPECT_GE(Find<BundlePopUpTimer>().timer, 2);
}

TEST_F(BundlesTest, TheShopsCashDoesNotSkipTheFirstStage) {
    Begin();
    Play("tap ShopButton\nwait 0.5\ntap ShopSuperPack\ntap ShopExtremePack\ntap ShopStarterPack\nbot eager 150");
    EXPECT_EQ(Save().GetUnlockedSceneIndex(), 0);
}

// Ownership of ball set 1 alone holds the card back, with or without a bundle on the card. Once
// the set is marked as not achieved the same card opens.
TEST_F(BundlesTest, ABallSetThatIsOwnedIsNotOffered) {
    Begin({{"bundle_offr1", "4,1"}});
    Save().AddNewBallVisual(1);
    Game().Wait(2);
    Card(BundlePopUpType::SportPack).bundle = nullptr;
    Game().Wait(2);
    EXPECT_EQ(Sent("BundleOffers:SportPack:Shown"), 0);

    Save().gameSave.ballVisualSaveData.at(1).achieved = false;
    WaitFor("SportPackClose");
}

// The first entry, type 0, has lost its card. It costs one logged error, and the order goes on to
// type 2.
TEST_F(BundlesTest, AnEntryWithoutACardIsSkipped) {
    Begin({{"bundle_offr1", "0,2,1"}});
    Find<BundlePopUpManager>().BundlePopUpInfos.erase(BundlePopUpType::SuperPack);
    WaitFor("StarterPackClose");
    EXPECT_EQ(log.errors.size(), 1);
}

// Rows A to E are moved in turn. A to 4 gives B C D E A, B to 0 changes nothing, and C to 99 lands
// last: B D E A C. Read for A to E, the places are 3, 0, 4, 1, 2.
TEST_F(BundlesTest, TheShopsRowsMoveOneAfterAnother) {
    Begin({{"shop_order", "4,0,99"}});
    std::vector<int> places;
    for (const auto& row : Find<ShopItemOrderController>().ShopItems) {
        places.push_back(row->SiblingIndex());
    }
    EXPECT_THAT(places, testing::ElementsAre(3, 0, 4, 1, 2));
}

}  // namespace
