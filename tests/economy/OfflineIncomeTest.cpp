/*
 * Checks the offer made to a player who returns after an absence: how large it is, that it is paid
 * once, and what the double claim costs. The absences are staged by setting the game's clock
 * before quitting and again before starting. The claim tests restart into an offer and freeze the
 * balls at a balance of zero, so that the balance afterwards is exactly what the claims paid.
 */
#include "economy/StageTest.h"
#include "economy/offline/LoginController.h"
#include "economy/offline/OfflineIncomePopUpManager.h"
#include "engine/canvas/Text.h"
#include "support/ScopedVariable.h"

using namespace engine;

namespace {

class OfflineOffer : public StageTest {
protected:
    float ComeBackToAnOffer() {
        Play("restart 5");
        FreezeWith(0);
        return static_cast<float>(Find<LoginController>().offlineIncome);
    }
};

TEST_F(OfflineOffer, TheTierFollowsTheTimeThatReallyPassed) {
    // The rule sets Central European Time with its summer time, so the local clock changes in the
    // table happen whatever zone the machine uses.
    const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    struct Absence {
        const char* from;
        const char* to;
        // The offer as a multiple of the average upgrade cost, where 0 means that no offer
        // appears.
        float upgradesWorth;
    };
    // The offsets settle the true length. From 01:58+01:00 to 03:02+02:00 only 4 minutes pass,
    // though the clock face moves by 64. From 02:50+02:00 to 02:10+01:00 it is 20 minutes, though
    // the clock face goes back. The longest absence is held at 12.
    const Absence absences[] = {
        {"2025-05-12T09:00:00+02:00", "2025-05-12T09:09:59+02:00", 0},
        {"2025-05-12T09:00:00+02:00", "2025-05-12T14:00:00+02:00", 5},
        // Twenty minutes across the end of a long and of a short month.
        {"2025-01-31T23:50:00+01:00", "2025-02-01T00:10:00+01:00", 1},
        {"2025-02-28T23:50:00+01:00", "2025-03-01T00:10:00+01:00", 1},
        // Summer time begins, ends, and has just ended.
        {"2025-03-30T01:58:00+01:00", "2025-03-30T03:02:00+02:00", 0},
        {"2025-10-26T02:50:00+02:00", "2025-10-26T02:10:00+01:00", 1},
        {"2025-10-26T02:58:00+01:00", "2025-10-26T03:02:00+01:00", 0},
        // The clock was set back, and far forward.
        {"2025-05-12T09:00:00+02:00", "2025-05-10T09:00:00+02:00", 0},
        {"2025-05-12T09:00:00+02:00", "9000-05-12T09:00:00+02:00", 12},
    };
    EXPECT_FALSE(Game().CanTap("OfflineClaim"));
    for (const Absence& absence : absences) {
        SCOPED_TRACE(fmt::format("{} to {}", absence.from, absence.to));
        // The clock must show the departure before Quit and the return before Start, since the
        // absence lies between these two calls.
        Game().Clock().Set(*DateTime::Parse(absence.from));
        Game().Quit();
        Game().Clock().Set(*DateTime::Parse(absence.to));
        Game().Start();
        const auto& login = Find<LoginController>();
        EXPECT_EQ(Game().CanTap("OfflineClaim"), absence.upgradesWorth > 0);
        EXPECT_EQ(login.offlineIncome, static_cast<int>(login.GetAverageCostOfUpgrades() * absence.upgradesWorth));
    }
}

TEST_F(OfflineOffer, IsPaidOnceWhicheverClaimsFollow) {
    const float offer = ComeBackToAnOffer();
    Play("tap OfflineClaim");
    Save().SetTicketCount(1);
    auto& popUp = Find<OfflineIncomePopUpManager>();
    // Calls the claims directly, past the buttons, as a second tap during closing might. The
    // ticket given above would reveal a double claim that still charges.
    popUp.ClaimOffer();
    popUp.ClaimRewarded();
    popUp.ClaimDoubleOffer();
    EXPECT_EQ(Money(), offer);
    EXPECT_EQ(Save().GetTicketCount(), 1);
    EXPECT_TRUE(Game().CanTap("PlayArea"));
    Play("restart");
    EXPECT_FALSE(Game().CanTap("OfflineClaim"));
}

TEST_F(OfflineOffer, TheDoubleClaimPaysWhatItShowsForATicketOrElseAnAdvertisement) {
    Save().SetTicketCount(1);
    // The single ticket is set once, before the loop. The first round spends it, so the second has
    // none and must log the one advertisement.
    for (const int advertisements : {0, 1}) {
        const float offer = ComeBackToAnOffer();
        // Read before the tap, so the payment is held against the text the player saw.
        const std::string shown = Find<OfflineIncomePopUpManager>().rewardedOfferText->GetText();
        Play("tap OfflineClaimDouble");
        EXPECT_EQ(Money(), 2 * offer);
        EXPECT_EQ(Money(), std::stof(shown));
        EXPECT_EQ(Save().GetTicketCount(), 0);
        EXPECT_EQ(log.Count("OfflineIncome:Claimed2X"), advertisements);
    }
}

TEST_F(OfflineOffer, AnAmountBeyondAnIntIsCapped) {
    Play("restart 5");
    auto& login = Find<LoginController>();
    // Replaces all tiers with a single one whose constant alone takes the result beyond the range
    // of an int.
    login.constantInfos = {{.maxMinutesRequiredToObtain = 1, .incomeConstant = 1e12f}};
    login.CalculateIncome();
    EXPECT_EQ(login.offlineIncome, login.maxOfflineIncome);
    EXPECT_EQ(login.rewardedIncome, 2 * login.maxOfflineIncome);
}

}  // namespace
