/*
 * Keeps a row's rank and score together with the texts that show them, and slides the row down
 * when it is passed. OnCreate has to find the rank's text before Setup, because the setters write
 * to the texts at once.
 */
#include "economy/leaderboard/ContentElement.h"

#include <fmt/core.h>

#include "economy/leaderboard/Content.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr float kSlideRate = 5;
constexpr float kUnseenDistance = 0.05f;

}  // namespace

void ContentElement::SetRank(int rank) {
    _rank = rank;
    _rankingText->SetText(fmt::format("#{}", rank));
}

void ContentElement::SetScoreCount(int score) {
    _scoreCount = score;
    _scoreText->SetText(fmt::format("{}<color=green>$ /SEC", score));
}

void ContentElement::Setup(int rank, std::string_view name, int score) {
    SetRank(rank);
    SetScoreCount(score != 0 ? score : Content::GetScoreByRank(rank));
    _nameText->SetText(name);
}

void ContentElement::ScrollSelf() {
    // The rank changes at once and the slide follows over the next frames, so a search by rank
    // need not wait for it.
    SetRank(_rank + 1);
    StartRoutine(MoveBack());
}

Routine ContentElement::MoveBack() {
    RectTransform& rect = RectTransform::Of(GetObject());
    const Vector2 goal = rect.AnchoredPosition() - Vector2(0, kPushDown);
    // Counted apart from the position, which at the top of the list is too large a number to take the last small steps.
    float left = kPushDown;
    while (left > kUnseenDistance) {
        // At 60 frames a second about 8 percent of the rest goes each frame, so the slide takes
        // roughly a second and a half.
        left = Lerp(left, 0.0f, kSlideRate * Time::Delta());
        rect.SetAnchoredPosition(goal + Vector2(0, left));
        co_await NextFrame();
    }
    rect.SetAnchoredPosition(goal);
}

void ContentElement::OnCreate() {
    _rankingText = GetObject().GetComponentInChildren<Text>();
}
