// The leaderboard's list. At its creation it fills with made-up players around the player's income, and then shows the
// player climbing past them. No server is asked and nothing is saved; create it only after the save is loaded.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/math/Color.h"

namespace engine {
class RectTransform;
}

class ContentElement;

class Content : public engine::Component {
public:
    static constexpr int _maxScore = 10000;
    static constexpr int _maxPeopleCount = 1000;
    // Rows count from the bottom, and so many lie below the player's.
    static constexpr int _playerIndex = 3;
    // From the list's pivot to its lowest row.
    static constexpr float kFirstRowY = -360;

    // An object with an image and a ContentElement.
    engine::ObjectTemplate _contentElementPrefab;
    // Where the climb begins; 0 is the last place but one.
    int _playerRank = 0;
    int _desiredRank = 1;
    // The share of the remaining way that is scrolled in a second.
    int _speed = 3;
    // At least a thousand names, one to a line.
    std::string _textAssetData;
    // From one row to the next.
    int temp = 100;
    engine::Color playerColor;
    // The player's row has reached its rank.
    engine::Signal<> Climbed;

    // The income of a second at top speed, with that of the other stages.
    static int Score();
    static int GetScoreByRank(int rank);
    static int GetRankByFollower(int follower);

    const std::vector<engine::Ref<ContentElement>>& Rows() const { return _contentElements; }
    // The lowest row that has this rank, or -1.
    int FindElementByRank(int rank) const;

    void InitScoreBoard();
    // Lifts the player's row out of the list, which then scrolls under it. A rank that no row has does not scroll.
    void SetAndStartScroll(int target);
    engine::Routine MoveContent(int targetIndex);
    void ScrollBackRankings();
    // After a climb, lays the player's row into the gap that was made for it, so that it moves with the list again.
    void SeatPlayer();
    // Counts the player's score up to `amount`, and climbs to the rank that so many followers earn.
    void ChangePlayerFollowerCount(int amount) { StartRoutine(CountFollower(amount)); }

    void OnCreate() override;

private:
    ContentElement& PlayerRow() const;
    float RowY(int index) const;
    ContentElement& AddRow();
    void ScrollToTarget();
    void LowerPlayerRow() const;
    engine::Routine CountFollower(int amount);

    std::vector<engine::Ref<ContentElement>> _contentElements;
    engine::Ref<engine::RectTransform> _myRectTransform;
    std::vector<std::string> _names;
    int _score = 0;
    int _targetRank = 0;
    int gapIndex = _playerIndex;
};
