/*
 * Draws the quest's progress as a bar and a "passed/total" text. While enabled it listens to the
 * quest's ProgressAction for new figures and to QuestChanged for a possible successor. Disabling
 * ends both subscriptions, so enabling follows the view's current quest afresh and redraws.
 */
#include "economy/quests/QuestUIProgressManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "economy/quests/Quest.h"
#include "economy/quests/QuestUIManager.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"

using namespace engine;

void QuestUIProgressManager::SetQuestProgress() {
    const Ref<Quest> quest = _questUIManager->Quest() ? _questUIManager->Quest() : _currentQuest;
    if (!quest) {
        return;
    }
    // Both figures are counted from where earlier quests left off: with 10 covered before, a
    // target of 30 and progress of 25, the bar shows 15/20 and stands at 0.75.
    const int previous = quest->PreviousProgress();
    const int total = std::max(quest->TotalProgress() - previous, 0);
    // What was measured may have fallen since, as the ball level does on an earlier stage.
    const int passed = quest->IsComplete() ? total : std::clamp(quest->PassedProgress() - previous, 0, total);
    // A quest with nothing left to cover shows a full bar, which also avoids dividing by zero.
    SetSlider(total > 0 ? static_cast<float>(passed) / static_cast<float>(total) : 1);

    fmt::memory_buffer text;
    fmt::format_to(fmt::appender(text), "{}/{}", passed, total);
    SetPercentText({text.data(), text.size()});
}

void QuestUIProgressManager::ChangeTargetQuest() {
    // QuestChanged is raised on completion too, when the quest is still the same and needs just a
    // redraw.
    if (_questUIManager->Quest() != _currentQuest) {
        Follow(_questUIManager->Quest());
    }
    SetQuestProgress();
}

void QuestUIProgressManager::SetSlider(float value) const {
    slider->SetValue(value);
}

void QuestUIProgressManager::SetPercentText(std::string_view text) const {
    percentText->SetText(text);
}

void QuestUIProgressManager::OnCreate() {
    _questUIManager = GetComponent<QuestUIManager>();
}

void QuestUIProgressManager::OnEnable() {
    Follow(_questUIManager->Quest());
    SetQuestProgress();
}

void QuestUIProgressManager::Follow(Ref<Quest> quest) {
    following.Renew();
    _currentQuest = quest;
    quest->ProgressAction.Add({this, &QuestUIProgressManager::SetQuestProgress}, following.Current());
    quest->QuestChanged.Add({this, &QuestUIProgressManager::ChangeTargetQuest}, following.Current());
}
