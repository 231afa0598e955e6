// One row of the leaderboard.
#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class ContentElement : public engine::Component {
public:
    // How far a row slides down when the player passes it. It matches a list with this spacing.
    static constexpr float kPushDown = 100;

    // The rank goes into the row's first text.
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _scoreText;

    int Rank() const { return _rank; }
    void SetRank(int rank);
    int ScoreCount() const { return _scoreCount; }
    void SetScoreCount(int score);

    // A score of 0 is replaced by one that suits the rank.
    void Setup(int rank, std::string_view name, int score);
    // Gives up one place.
    void ScrollSelf();
    engine::Routine MoveBack();

    void OnCreate() override;

private:
    engine::Ref<engine::Text> _rankingText;
    int _rank = 0;
    int _scoreCount = 0;
};
