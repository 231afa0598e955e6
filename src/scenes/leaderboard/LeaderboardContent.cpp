/*
 * Reads the leaderboard's settings, makes up the names for its rows and turns an income into a
 * rank. The constructor does all the reading and drawing, and RankFor then only computes from the
 * stored curve and start rank.
 */
#include "scenes/leaderboard/LeaderboardContent.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>
#include <vector>

#include <fmt/core.h>

#include "economy/leaderboard/Content.h"
#include "engine/core/DataNode.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr int kPeople = Content::_maxPeopleCount;
constexpr std::uint32_t kNameSeed = 20;

std::string Lowered(std::string word) {
    // Taken as unsigned because std::tolower is undefined for negative characters.
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return word;
}

std::string Spelled(const std::string& first, const std::string& second) {
    switch (Random::Range(0, 5)) {
        case 0:
            return fmt::format("{} {}", first, second);
        case 1:
            return fmt::format("{}_{}", Lowered(first), Lowered(second));
        case 2:
            return fmt::format("{}{}{}", first, second, Random::Range(2, 100));
        default:
            return first + second;
    }
}

// Pairs of words are drawn without putting them back.
std::string MakeNames(const std::vector<std::string>& firsts, const std::vector<std::string>& seconds) {
    std::vector<std::size_t> pairs(firsts.size() * seconds.size());
    std::iota(pairs.begin(), pairs.end(), 0);
    std::string names;
    for (int line = 0; line < kPeople; ++line) {
        // A shuffle that stops after kPeople places, so no pair comes twice. A pair's number holds
        // both words: with 40 first words, 85 means first word 5 and second word 2.
        std::swap(pairs[line], pairs[Random::Range(line, static_cast<int>(pairs.size()))]);
        names.append(Spelled(firsts[pairs[line] % firsts.size()], seconds[pairs[line] / firsts.size()])).append("\n");
    }
    return names;
}

}  // namespace

LeaderboardContent::LeaderboardContent() {
    const DataNode file = DataNode::Load("leaderboard.json");
    startRank = file["startRank"].AsInt(2, kPeople - 1);
    scrollSpeed = file["scrollSpeed"].AsInt(1);
    rankByIncomeDigits = file["rankByIncomeDigits"].AsCurve();

    const auto firsts = file["firstWords"].List(&DataNode::AsText);
    const auto seconds = file["secondWords"].List(&DataNode::AsText);
    // This has to come before MakeNames, which uses kPeople entries of the pairs.
    file["secondWords"].Expect(firsts.size() * seconds.size() >= kPeople, "enough words for a thousand pairs");
    Random::WithSeed(kNameSeed, [&] { names = MakeNames(firsts, seconds); });
}

int LeaderboardContent::RankFor(int income) const {
    // At least 1, since the logarithm of 0 is not finite.
    const int score = std::max(income, 1);
    const int earned = SaturateToInt(rankByIncomeDigits.Evaluate(std::log10(static_cast<float>(score))));
    const int lastRank = startRank + Content::_playerIndex;
    // Leaves each rank behind a lower score of at least 1. If lastRank is 903, an income of 10
    // gets no higher than 894: the nine behind can have 9 down to 1.
    return std::clamp(std::max(earned, lastRank + 1 - score), 1, startRank);
}
