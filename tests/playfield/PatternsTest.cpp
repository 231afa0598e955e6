/*
 * The number of balls selects a tier of patterns, and the PatternChanger moves through that tier
 * as time passes by gliding currentConstant from one pattern's value to the next. Most tests here
 * replace the stage's data by a small set through WithTwoTiers, whose constants 2, 3 and 5 tell
 * which pattern is reached; 1 is the value before any change. The last two tests use the real
 * stages and their real content instead.
 */
#include <set>

#include "playfield/BoardTest.h"
#include "playfield/patterns/PatternChanger.h"
#include "scenes/playfield/PlayfieldContent.h"

using namespace engine;
using enum PatternType;

class Patterns : public BoardTest {
protected:
    // Tiers at 3 and 6 balls, and five balls on the board.
    PatternChanger& WithTwoTiers() {
        LoadBalls({0, 0, 0, 1});
        auto& changer = Find<PatternChanger>();
        changer.useAllType = false;
        changer.allPatternLevelInfo = {};
        changer.changePatternTime = 15;
        changer.patternData.patterns = {{Pattern1, 2, "Two"}, {Pattern2, 3, "Three"}, {Pattern3, 5, "Five"}};
        changer.levelInfos = {{3, {Pattern1, Pattern2}}, {6, {Pattern2, Pattern3}}};
        // The fifth ball comes after the data is replaced, so that the changer meets the new
        // tiers. Five balls are in the tier of 3, one short of the next.
        Board().NewSprings();
        return changer;
    }
};

TEST_F(Patterns, ANewBallRestartsTheWaitAndThenTheTiersSecondPatternIsShownAndUnlocked) {
    PatternChanger& changer = WithTwoTiers();
    Game().Wait(10);
    // The sixth ball opens the tier of 6 and starts the 15 seconds again. After 10 + 14.9 seconds
    // in all, the constant is therefore still 1.
    Board().NewSprings();
    Game().Wait(14.9);
    EXPECT_EQ(changer.currentConstant, 1);
    EXPECT_FALSE(Save().IsPatternUnlocked(Pattern3));

    // A tenth of a second is left of the wait, and the rest of the 8 gives the constant time to
    // glide to 5, the value of Pattern3.
    Game().Wait(8);
    EXPECT_EQ(changer.currentConstant, 5);
    EXPECT_TRUE(Game().Shows("Five"));
    EXPECT_TRUE(Save().IsPatternUnlocked(Pattern3));
    EXPECT_EQ(log.Count("PatternChange:Pattern3"), 1);
    // The tier has two patterns, so after Pattern3 comes Pattern2 with its 3.
    Game().Wait(15);
    EXPECT_EQ(changer.currentConstant, 3);
    EXPECT_EQ(Save().GetPatternChangedCount(), 1);
}

TEST_F(Patterns, TooFewBallsRestInTheFirstPattern) {
    PatternChanger& changer = WithTwoTiers();
    changer.ControlCount(2);
    changer.ControlCount(1);
    // Longer than the 15 seconds of changePatternTime, yet nothing follows Pattern1. The second
    // low count does not announce it again either.
    Game().Wait(20);
    EXPECT_EQ(changer.currentConstant, 2);
    EXPECT_EQ(log.Count("PatternChange:"), 1);
}

TEST_F(Patterns, ASecondChangeTakesOverFromWhereTheFirstHadGot) {
    PatternChanger& changer = WithTwoTiers();
    changer.ChangePattern(Pattern3, 3);
    Game().Wait(1);
    // Taken in the middle of the first change. A second change that began from 1 or from 5 would
    // make the balls jump.
    const float reached = changer.currentConstant;
    changer.ChangePattern(BonusStage1, 1);
    EXPECT_EQ(changer.currentConstant, reached);
    Game().Wait(3);
    // A type without data stands for 1, and is not announced.
    EXPECT_EQ(changer.currentConstant, 1);
    EXPECT_FALSE(Save().IsPatternUnlocked(BonusStage1));
}

TEST_F(Patterns, TheCreativeKeysStepThroughTheSingleCycle) {
    PatternChanger& changer = WithTwoTiers();
    changer.useAllType = true;
    changer.creativeMode = true;
    changer.allPatternLevelInfo = {2, {Pattern3, Pattern2}};
    changer.ControlCount(5);
    EXPECT_EQ(changer.currentPatternType, Pattern3);
    // P goes on and wraps from the last entry to the first, while O at the first entry stays
    // there: Pattern3, Pattern2, Pattern3, Pattern3.
    for (const auto& [key, type] : {std::pair{Key::P, Pattern2}, {Key::P, Pattern3}, {Key::O, Pattern3}}) {
        Game().PressKey(key);
        EXPECT_EQ(changer.currentPatternType, type);
    }
}

TEST_F(Patterns, AnEmptyCycleDoesNoHarm) {
    PatternChanger& changer = WithTwoTiers();
    changer.levelInfos = {{1, {}}};
    changer.creativeMode = true;
    for (const bool singleCycle : {false, true}) {
        changer.useAllType = singleCycle;
        changer.ControlCount(5);
        // Sixteen seconds go past the 15 of a timed change, so both the keys and the clock ask an
        // empty list for its next entry.
        Play("key P\nkey O\nwait 16");
        EXPECT_EQ(changer.currentConstant, 1);
    }
}

TEST_F(Patterns, APlayerWhoKeepsBuyingBallsStillSeesFivePatternsInAMinute) {
    for (const auto& [scene, secondsABall] : {std::pair{"Stage1", 3}, {"Stage3", 13}}) {
        Game();
        Scenes::Load(scene);
        Game().Step(2);
        std::set<PatternType> seen;
        // At 13 seconds a ball there are only five looks, at 0, 13, 26, 39 and 52, so on Stage3
        // each must find a pattern not seen before.
        for (int second = 0; second < 65; second += secondsABall) {
            Board().NewSprings();
            Game().Wait(secondsABall);
            seen.insert(Find<PatternChanger>().currentPatternType);
        }
        EXPECT_GE(seen.size(), 5U) << scene;
    }
}

TEST_F(Patterns, EveryPatternHasANameOfItsOwnAndCanBeUnlockedOnSomeStage) {
    Game();
    const auto& content = Shared<PlayfieldContent>();
    // Names in a set let one comparison settle both claims: a name used twice, or a pattern in no
    // tier, leaves the set smaller than the list.
    std::set<std::string> reachable;
    for (const auto& tiers : content.patternTiers) {
        for (const PatternLevelInfo& tier : tiers) {
            for (const PatternType type : tier.patternTypes) {
                reachable.insert(content.patternData.Find(type)->name);
            }
        }
    }
    EXPECT_EQ(reachable.size(), content.patternData.patterns.size());
}
