/*
 * Saves progress through the owning quest, which must be set first, and stops listening at the
 * target before ProgressAction lets the quest check itself.
 */
#include "economy/quests/Requirement.h"

#include "economy/quests/Quest.h"

int Requirement::Progress() const {
    return Quest->GetProgress(*this);
}

void Requirement::IncreaseProgress() {
    Quest->IncreaseProgress(*this, 1);
    CheckProgress();
    ProgressAction();
}

void Requirement::CheckProgress() {
    if (IsComplete()) {
        Completed();
    }
}

void Requirement::Record(int progress) {
    Quest->SetProgress(*this, progress);
    CheckProgress();
    ProgressAction();
}
