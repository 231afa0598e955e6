/*
 * Follows the daily gifts across restarts, long absences and changes of the clock. Most of the
 * tests claim the first gift through a shared helper and then move the clock, with the game closed
 * or running, to either side of the 24 hours that the next gift takes. The helpers clear away the
 * offline income first, since the calendar waits behind it.
 */
#include "economy/StageTest.h"
#include "economy/daily/DailyRewardManager.h"
#include "economy/quests/Quest.h"
#include "support/ScopedVariable.h"
#include "ui/sorting/UISorter.h"

using namespace engine;

namespace {

class DailyRewards : public StageTest {
protected:
    // Writes the minute of play into the save instead of waiting for it. The restart then opens
    // the calendar by itself.
    void ClaimFirstGift() {
        Save().gameSave.playtime = 60;
        Return(0);
        Play("tap DayClaim");
    }

    // The offline income goes first.
    void Return(double hoursAway) {
        Game().Restart(hoursAway);
        Settle();
    }

    // The clock is set between quitting and starting, so the game sees the time as spent away.
    void ReturnAt(const char* moment) {
        Game().Quit();
        Game().Clock().Set(*DateTime::Parse(moment));
        Game().Start();
        Settle();
    }

    void Settle() {
        Game().Step(2);
        if (Game().CanTap("OfflineClose")) {
            Play("tap OfflineClose");
        }
    }

    bool CalendarIsOpen() { return Game().CanTap("CalendarClose"); }

    // Not even asking for the calendar brings a gift.
    void ExpectNothingToClaim() {
        EXPECT_FALSE(CalendarIsOpen());
        Play("tap CalendarButton");
        EXPECT_FALSE(Game().CanTap("DayClaim"));
        Play("tap CalendarClose");
    }

    // Pairs compare by money first and by the count of achieved ball visuals second, so a gift of
    // either kind makes the pair greater.
    std::pair<float, long> Wealth() {
        return {Money(),
                std::ranges::count(Save().gameSave.ballVisualSaveData, true, &BallVisualSetSaveData::achieved)};
    }
};

TEST_F(DailyRewards, TheFirstGiftOpensAfterAMinuteOfPlay) {
    ExpectNothingToClaim();
    Play("wait 61\ntap CalendarButton\ntap DayClaim");
    EXPECT_FALSE(CalendarIsOpen());
    Play("tap CalendarButton\nexpect Next gift in 24:00:00");
}

TEST_F(DailyRewards, FifteenDaysArePaidOnceEachAndNoneEarlyHoweverOftenTheGameIsOpened) {
    ClaimFirstGift();
    for (int day = 1; day < 16; ++day) {
        SCOPED_TRACE(day);
        // The absences add up to 23.9 hours, and the 0.1 after the loop completes the 24.
        for (const double hours : {0.0, 9.0, 14.9}) {
            Return(hours);
            ExpectNothingToClaim();
        }
        Return(0.1);
        // A gift that is left lying is still there at the next start.
        Return(0);
        // The ids go round in sevens: day 7 is 0 again and day 15 is 1. The title changes once, at
        // day 7.
        EXPECT_EQ(Find<DailyRewardManager>().CurrentDay()->id, day % 7);
        EXPECT_TRUE(Game().Shows(day < 7 ? "WELCOME GIFTS" : "DAILY GIFTS"));

        // Income between the two readings would otherwise pass for the gift.
        FreezeWith(0);
        const auto before = Wealth();
        Play("tap DayClaim");
        EXPECT_GT(Wealth(), before);
        ExpectNothingToClaim();
    }
}

TEST_F(DailyRewards, ALongAbsencePaysOneDayAfterTheOfflineIncome) {
    ClaimFirstGift();
    // Ten days away are still worth one gift, so after the claim the current id is 2 and not 11.
    Game().Restart(24 * 10);
    Game().Step(2);
    EXPECT_FALSE(CalendarIsOpen());
    Play("tap OfflineClaim");
    EXPECT_TRUE(Find<UISorter>().AnElementOpened);
    Play("tap DayClaim");
    EXPECT_FALSE(Find<UISorter>().AnElementOpened);
    Return(1);
    ExpectNothingToClaim();
    EXPECT_EQ(Find<DailyRewardManager>().CurrentDay()->id, 2);
}

TEST_F(DailyRewards, AClockSetBackNeitherPaysNorMovesTheWait) {
    ClaimFirstGift();
    // From the claim the clock stands at -48, -24 and then 23 hours. The one hour after the loop
    // makes it 24.
    for (const double hours : {-48.0, 24.0, 47.0}) {
        Return(hours);
        ExpectNothingToClaim();
    }
    Return(1);
    Play("tap DayClaim");
}

TEST_F(DailyRewards, TheWaitIsTwentyFourRealHours) {
    // Central European Time, whose summer time runs from the last Sunday of March to the last
    // Sunday of October.
    const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    struct Night {
        const char* claimed;
        const char* early;
        const char* due;
    };
    // A month's end, the night that loses an hour, and the night that gains one.
    const Night nights[] = {
        {"2026-02-28T12:00:00+01:00", "2026-03-01T11:55:00+01:00", "2026-03-01T12:05:00+01:00"},
        {"2026-03-28T12:00:00+01:00", "2026-03-29T12:55:00+02:00", "2026-03-29T13:05:00+02:00"},
        {"2026-10-24T12:00:00+02:00", "2026-10-25T10:55:00+01:00", "2026-10-25T11:05:00+01:00"},
    };
    ClaimFirstGift();
    // In March, noon at +01:00 is 11:00 UTC. The next day 12:55 at +02:00 is 10:55 UTC, 23 hours
    // and 55 minutes later, and 13:05 is 24 hours and 5 minutes later.
    for (const Night& night : nights) {
        SCOPED_TRACE(night.claimed);
        ReturnAt(night.claimed);
        Play("tap DayClaim");
        ReturnAt(night.early);
        ExpectNothingToClaim();
        ReturnAt(night.due);
        EXPECT_TRUE(Game().CanTap("DayClaim"));
    }
}

TEST_F(DailyRewards, TheGiftOpensWhenItsCountdownEndsOnScreen) {
    ClaimFirstGift();
    // Leaves 3 seconds with the game still running: after 2 the gift is shut, and after 4 it must
    // open without a restart.
    Game().Clock().Advance(std::chrono::hours(24) - std::chrono::seconds(3));
    Play("tap CalendarButton\nwait 2");
    EXPECT_FALSE(Game().CanTap("DayClaim"));
    Play("wait 2\ntap DayClaim");
}

}  // namespace
