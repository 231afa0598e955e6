/*
 * Builds a list of rows around the player and animates the player's row up it. OnCreate splits the
 * names, then InitScoreBoard adds the rows from the lowest place up and starts a climb. A climb
 * runs from SetAndStartScroll through ScrollToTarget to MoveContent, which scrolls the list under
 * the lifted row, renumbers the rows passed and raises Climbed. The player's row keeps its index
 * in _contentElements throughout, while its rank and parent change.
 */
#include "economy/leaderboard/Content.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "economy/income/EarnedMoneyAmountCalculator.h"
#include "economy/leaderboard/ContentElement.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr int kLastButOne = Content::_maxPeopleCount - 1;
constexpr int kBestRankByFollowers = 6;
constexpr float kLiftedScale = 1.2f;
constexpr float kLiftTime = 0.5f;
constexpr float kNearEnough = 8;
constexpr float kCountDelay = 0.5f;

}  // namespace

int Content::Score() {
    return SaturateToInt(EarnedMoneyAmountCalculator::Instance()->GetTotalMaxEarnedMoney());
}

int Content::GetScoreByRank(int rank) {
    // Falls in a straight line from 10000 at rank 0 to 1 at rank 1000; a rank outside that range
    // gets the nearer end.
    return SaturateToInt(_maxScore - (_maxScore - 1) * Clamp01(static_cast<float>(rank) / _maxPeopleCount));
}

int Content::GetRankByFollower(int follower) {
    const float share = Clamp01((static_cast<float>(follower) - 1) / (_maxScore - 1));
    // More followers give a smaller rank: 5001 give a share of about 0.5 and rank 501, 1 gives
    // 1001 and is held to 999, and 10000 give 2 and are held to 6.
    const int rank = SaturateToInt(std::floor(_maxPeopleCount - kLastButOne * share)) + 1;
    return std::clamp(rank, kBestRankByFollowers, kLastButOne);
}

int Content::FindElementByRank(int rank) const {
    const auto row = std::ranges::find_if(_contentElements, [rank](const auto& each) { return each->Rank() == rank; });
    return row == _contentElements.end() ? -1 : static_cast<int>(row - _contentElements.begin());
}

void Content::InitScoreBoard() {
    _score = Score();
    if (_playerRank == 0) {
        _playerRank = kLastButOne;
    }
    // With the player at 999 the places run from 1002 down to 1, so three rows come first and the
    // player's gets index 3. Places past 1000 show rank 1000.
    for (int place = _playerRank + _playerIndex; place > 0; --place) {
        ContentElement& row = AddRow();
        if (place == _playerRank) {
            row.Setup(place, "You", _score);
            row.GetComponent<Image>()->color = playerColor;
        } else {
            const int rank = std::min(place, _maxPeopleCount);
            // Equal to the player's score at the desired rank and one less for each rank below:
            // 5000 with a desired rank of 1 gives 4999 at rank 2. The double keeps a very large
            // score from overflowing.
            const int score = SaturateToInt(static_cast<double>(_score) + _desiredRank - rank);
            row.Setup(rank, _names.at(std::min(place, kLastButOne)), score);
        }
    }
    SetAndStartScroll(_desiredRank);
}

void Content::SetAndStartScroll(int target) {
    _targetRank = std::max(target, 1);
    PlayerRow().GetObject().SetParent(GetObject().Parent());
    Tweens::Scale(PlayerRow().GetTransform(), Vector3(kLiftedScale), kLiftTime)
        .SetEase(Ease::InOutBack)
        .OnComplete({this, &Content::ScrollToTarget});
}

Routine Content::MoveContent(int targetIndex) {
    // By rows and not by ranks, which is the same on the first climb and stays true on the next.
    const float goal = RowY(_playerIndex) - RowY(targetIndex);
    Vector2 position = _myRectTransform->AnchoredPosition();
    while (position.y - goal > kNearEnough) {
        position.y = Lerp(position.y, goal, Time::Delta() * static_cast<float>(_speed));
        _myRectTransform->SetAnchoredPosition(position);
        co_await NextFrame();
    }
    gapIndex = targetIndex;
    ScrollBackRankings();
    LowerPlayerRow();
    Climbed();
}

void Content::ScrollBackRankings() {
    // Those who were behind already keep their places, or the list would be left with a hole.
    for (const Ref<ContentElement>& row : _contentElements) {
        // In a climb from 999 to 1, the rows at 1 to 998 move to 2 to 999. This test needs the
        // player's old rank, so the new one is set only after the loop.
        if (row->Rank() >= _targetRank && row->Rank() < PlayerRow().Rank()) {
            row->ScrollSelf();
        }
    }
    PlayerRow().SetRank(_targetRank);
}

void Content::SeatPlayer() {
    SceneObject& row = PlayerRow().GetObject();
    row.SetParent(GetObject());
    Tweens::MoveAnchored(RectTransform::Of(row), {0, RowY(gapIndex)}, kLiftTime);
}

void Content::OnCreate() {
    _myRectTransform = RectTransform::Of(GetObject());
    for (const auto line : std::views::split(_textAssetData, '\n')) {
        _names.emplace_back(line.begin(), line.end());
    }
    InitScoreBoard();
}

ContentElement& Content::PlayerRow() const {
    return *_contentElements.at(_playerIndex);
}

float Content::RowY(int index) const {
    return kFirstRowY + static_cast<float>(temp * index);
}

ContentElement& Content::AddRow() {
    SceneObject& row = Instantiate(_contentElementPrefab, GetObject());
    const Vector2 offset(0, RowY(static_cast<int>(_contentElements.size())));
    RectTransform::Of(row).SetAnchoredPosition(_myRectTransform->AnchoredPosition() + offset);
    return *_contentElements.emplace_back(row.GetComponent<ContentElement>());
}

void Content::ScrollToTarget() {
    // Without such a row only the lift is undone, and Climbed is not raised.
    if (const int index = FindElementByRank(_targetRank); index >= 0) {
        StartRoutine(MoveContent(index));
    } else {
        LowerPlayerRow();
    }
}

void Content::LowerPlayerRow() const {
    Tweens::Scale(PlayerRow().GetTransform(), Vector3(1), kLiftTime);
}

Routine Content::CountFollower(int amount) {
    co_await WaitForSeconds(kCountDelay);
    // Adds one a frame; an amount at or below the current score skips the counting but still
    // starts the climb.
    while (PlayerRow().ScoreCount() < amount) {
        PlayerRow().SetScoreCount(PlayerRow().ScoreCount() + 1);
        co_await NextFrame();
    }
    SetAndStartScroll(GetRankByFollower(amount));
}
