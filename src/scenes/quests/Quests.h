// The quests and the daily rewards of a stage.
#pragma once

struct StageContext;

// What keeps the quests counting. Bonus stages have it too, without the sheets.
void BuildQuestManagers(const StageContext& stage);
// Each with its button and badge.
void BuildQuestSheet(const StageContext& stage);
void BuildCalendar(const StageContext& stage);
