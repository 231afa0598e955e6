/*
 * Checks the leaderboard list: the conversion between ranks, scores and followers, the rows built
 * around the player, and the climb to a new rank. Most tests save an income, restart and open the
 * sheet, then let the animation run and inspect the rows. Rows are indexed from the bottom of the
 * list upwards, so a higher index means a better rank and a greater height. The player's own row
 * stays at a fixed index even after it has climbed past others.
 */
#include <set>

#include <fmt/core.h>

#include "economy/StageTest.h"
#include "economy/leaderboard/Content.h"
#include "economy/leaderboard/ContentElement.h"
#include "engine/canvas/CanvasStack.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "scenes/leaderboard/LeaderboardContent.h"

using namespace engine;

namespace {

class LeaderboardTest : public StageTest {
protected:
    // Another stage pays the income.
    void OpenWith(float income) {
        Save().SaveEarnMoneyAmount(income, 1);
        Play("restart\ntap LeaderboardButton");
    }

    Content& List() { return *FindFirst<Content>(); }
    // Uses at(), so an index outside the list throws instead of reading past its end.
    ContentElement& Row(int index) { return *List().Rows().at(index); }
    ContentElement& You() { return Row(Content::_playerIndex); }
    static float HeightOf(const Component& row) { return row.GetTransform().Position().y; }
};

TEST(LeaderboardRules, RanksAndScoresConvert) {
    // Between the limits the score is 10 * (1000 - rank): rank 100 gives 9000 and rank 999 gives
    // 10. Rank -5 would give 10050 and is held at 10000, while rank 2000 would turn negative and
    // is held at 1.
    for (const auto& [rank, score] :
         {std::pair{-5, 10000}, {1, 9990}, {100, 9000}, {500, 5000}, {999, 10}, {2000, 1}}) {
        EXPECT_EQ(Content::GetScoreByRank(rank), score) << rank;
    }
    // The middle cases follow 1001 - followers / 10, so 1000 followers give rank 901. No followers
    // would give 1001 but yield 999, and 9999 followers yield 6 where that line would give 2.
    for (const auto& [followers, rank] : {std::pair{0, 999}, {100, 991}, {1000, 901}, {5000, 501}, {9999, 6}}) {
        EXPECT_EQ(Content::GetRankByFollower(followers), rank) << followers;
    }
}

TEST_F(LeaderboardTest, AThousandDifferentPlayersScoreAroundThePlayer) {
    OpenWith(5000);
    ASSERT_EQ(List().Rows().size(), 999U);
    EXPECT_EQ(You().Rank(), 996);
    EXPECT_EQ(You().ScoreCount(), Content::Score());
    EXPECT_EQ(Row(List().FindElementByRank(List()._desiredRank)).ScoreCount(), Content::Score());
    // Neighbouring rows differ by one point, so the 994 rows between index 4 and index 998 make
    // 994 points.
    EXPECT_EQ(Row(998).ScoreCount(), Row(4).ScoreCount() + 994);

    // A set drops duplicates, so its size equals the number of rows only if no name occurs twice.
    std::set<std::string> names;
    for (const Ref<ContentElement>& row : List().Rows()) {
        names.insert(row->_nameText->GetText());
    }
    EXPECT_EQ(names.size(), 999U);
}

TEST_F(LeaderboardTest, WithNoStartingRankThePlayerIsLastButOneAboveThreeWhoShareTheLastPlace) {
    Play("tap LeaderboardButton");
    // Builds a second list by hand that borrows only the prefab and the names from the open one,
    // so no starting rank is set on it.
    const auto build = [&model = List()](SceneObject& object) {
        auto& list = object.AddComponent<Content>();
        list._contentElementPrefab = model._contentElementPrefab;
        list._textAssetData = model._textAssetData;
    };
    const auto& rows = Instantiate({"List", build}, List().GetObject().Parent()).GetComponent<Content>()->Rows();
    ASSERT_EQ(rows.size(), 1002U);
    // The rank is 1002 - index, limited to 1000: index 4 gives 998 and index 1001 gives 1. Indexes
    // 0 to 2 thus share rank 1000, and the player at index 3 has 999.
    for (const auto& [index, rank] : {std::pair{0, 1000}, {2, 1000}, {3, 999}, {4, 998}, {1001, 1}}) {
        EXPECT_EQ(rows[index]->Rank(), rank);
    }

    rows[3]->Setup(999, "You", 0);
    EXPECT_EQ(rows[3]->_scoreText->GetText(), "10<color=green>$ /SEC");
}

TEST_F(LeaderboardTest, MoreIncomeNeverRanksLowerAndNobodyScoresBelowOne) {
    Game();
    int before = 1000;
    // Steps by 1 while incomes are small and by about 5 percent later, which tests the low incomes
    // closely and still reaches a hundred million quickly.
    for (int income = 4; income < 100'000'000; income += 1 + income / 20) {
        const int rank = Shared<LeaderboardContent>().RankFor(income);
        EXPECT_LE(rank, before);
        // With one point between neighbours, this is the score of the row at rank 999. An income
        // of 4 therefore needs a rank of 996 or worse: 4 + 996 - 999 = 1.
        EXPECT_GE(income + rank - 999, 1);
        before = rank;
    }
    EXPECT_EQ(before, 1);
}

TEST_F(LeaderboardTest, ThePlayerClimbsIntoAGapAndThenScrollsWithTheList) {
    OpenWith(5000);
    const int rank = List()._desiredRank;
    // Has to be read before the climb, because afterwards the row at this index no longer holds
    // the rank.
    const int index = List().FindElementByRank(rank);
    Play(fmt::format("wait 6\nexpect #{}\nexpect You\ndrag 0.5 0.4 0.5 0.6 0.5\nwait 3", rank));

    EXPECT_EQ(You().Rank(), rank);
    // The overtaken row slips down by one while the row above keeps its rank. Rows 2 and 4, once
    // on either side of the player, now follow each other directly.
    EXPECT_EQ(Row(index).Rank(), rank + 1);
    EXPECT_EQ(Row(index + 1).Rank(), rank - 1);
    EXPECT_EQ(Row(2).Rank(), Row(4).Rank() + 1);
    // Measured between two rows above the gap. The player must stand one such spacing from each
    // neighbour, so the gap is two spacings wide.
    const float spacing = HeightOf(Row(index + 2)) - HeightOf(Row(index + 1));
    EXPECT_NEAR(HeightOf(You()), HeightOf(Row(index)) + spacing, 0.1);
    EXPECT_NEAR(HeightOf(You()), HeightOf(Row(index + 1)) - spacing, 0.1);
}

TEST_F(LeaderboardTest, TheBestIncomeTakesFirstPlaceEvenBeyondAnInt) {
    OpenWith(1e12f);
    Play("wait 5\nexpect HALL OF FAME");
    EXPECT_EQ(You().Rank(), 1);
    EXPECT_EQ(Row(998).Rank(), 2);
    // An income of 1e12 exceeds the range of an int, and a score that had wrapped around could be
    // negative here.
    EXPECT_GT(Row(4).ScoreCount(), 0);
}

TEST_F(LeaderboardTest, OnlyTheRowsInViewAreDrawnAndASheetClosedMidClimbStartsOver) {
    OpenWith(5000);
    Play("wait 0.8\ntap LeaderboardClose\nwait 0.3\ntap LeaderboardButton\nwait 5");
    // Inactive lists are counted too, so a closed sheet that was left behind would be noticed.
    EXPECT_EQ(FindAll<Content>(Inactive::Include).size(), 1U);
    EXPECT_EQ(You().Rank(), List()._desiredRank);

    // A row can consist of several drawn elements. Each is traced up to its row, and the set
    // counts that row once.
    std::set<const SceneObject*> rows;
    for (const ShownElement& shown : Shared<CanvasStack>().Active(0)) {
        if (const auto row = shown.object->GetComponentInParent<ContentElement>()) {
            rows.insert(&row->GetObject());
        }
    }
    EXPECT_THAT(rows.size(), testing::AllOf(testing::Ge(12U), testing::Le(14U)));
}

TEST_F(LeaderboardTest, FollowersAreCountedUpAndClimbToTheirRankButARankWithNoRowDoesNotScroll) {
    Play("tap LeaderboardButton\nwait 3");
    const RectTransform& list = RectTransform::Of(List().GetObject());
    const Vector2 before = list.AnchoredPosition();
    List().SetAndStartScroll(5000);
    Play("wait 1.2");
    EXPECT_EQ(list.AnchoredPosition(), before);
    EXPECT_EQ(You().Rank(), List()._desiredRank);

    // 1000 followers convert to rank 901, as in the rules test, so the row at rank 900 must keep
    // its number next to the player.
    List().ChangePlayerFollowerCount(1000);
    Play("wait 21\nexpect 1000$ /SEC\nexpect #901\nexpect #900");
    EXPECT_EQ(You().Rank(), 901);
}

}  // namespace
