// The pieces that the quest sheet and the calendar share.
#pragma once

#include <string>

#include "scenes/kit/Kit.h"

class QuestPanelNotificationManager;
class QuestUIManager;
struct StageContext;

namespace QuestKit {

using engine::Placement;
using Kit::Parent;

inline constexpr engine::Color kGlowingPaper = engine::Color::Hex(0xFFF3C4);

struct Opener {
    engine::Button& button;
    // Hand it the views whose rewards it announces.
    QuestPanelNotificationManager& badge;
};
Opener AddOpener(const StageContext& stage, const std::string& name, const Kit::SheetParts& sheet, std::string icon,
                 const Placement& place);

// A group that one of a view's states shows.
engine::SceneObject& AddLook(Parent parent, std::string name);
// Turning rays, to stand behind a reward that is ready.
void AddRays(Parent parent, const Placement& place);
// The picture and the amount of whatever the view's quest pays.
void AddReward(QuestUIManager& view, Parent parent, const Placement& picture, const Placement& amount, float textSize);
void AddClaim(QuestUIManager& view, Parent parent, std::string name, const Placement& place);

}  // namespace QuestKit
