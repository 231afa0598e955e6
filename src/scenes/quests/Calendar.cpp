/*
 * Builds two sheets of daily gifts, one for the first week and one for the second, behind a single
 * button and badge. Each day is one DailyQuestUIManager with four looks, for a gift that is
 * locked, next, ready or collected, and a reward that lies between them. The quests go to the
 * reward manager and the finished sheets to the panel manager. A status line on either sheet reads
 * the current day from the reward manager while the game runs.
 */
#include <chrono>

#include <fmt/format.h>

#include "economy/daily/DailyQuestUIManager.h"
#include "economy/daily/DailyRewardManager.h"
#include "economy/daily/DailyRewardPanelManager.h"
#include "economy/quests/QuestPanelNotificationManager.h"
#include "economy/quests/TimeRequirement.h"
#include "scenes/common/PanelSorting.h"
#include "scenes/quests/QuestContent.h"
#include "scenes/quests/QuestKit.h"
#include "scenes/quests/Quests.h"
#include "scenes/stage/StageContext.h"
#include "scenes/stage/StageLayout.h"

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr float kGap = 20;
constexpr float kStatusHeight = 84;
constexpr float kDayHeight = 428;
constexpr float kLastDayHeight = 336;
constexpr float kHeading = 68;
// Leaves the heading's height free at the top for the day's name, and a rim of 8 on the other
// sides.
constexpr Placement kPaper = Place::Fill(8, kHeading, 8, 8);

// Where things stand on a day's paper.
struct DayLayout {
    Placement picture;
    Placement rays;
    Placement amount;
    Placement action;
    float textSize;
};

// Rays and picture share a centre, 84 below the paper's top: 14 + 70 and -32 + 116. Change the two
// together. The paper is 428 - 68 - 8 = 352 high, so the action starts at 220, just under the
// amount's end at 212.
constexpr DayLayout kDayLayout{.picture = Place::Top(0, 14, 140, 140),
                               .rays = Place::Top(0, -32, 232, 232),
                               .amount = Place::TopBand(156, 56, 14),
                               .action = Place::BottomBand(12, 120, 14),
                               .textSize = 46};
// Here things stand side by side, and the common centre is 175 from the left: 70 + 105 and 25 +
// 150.
constexpr DayLayout kLastDayLayout{.picture = Place::Left(70, 0, 210, 210),
                                   .rays = Place::Left(25, 0, 300, 300),
                                   .amount = Place::TopRight(60, 22, 500, 90),
                                   .action = Place::BottomRight(90, 18, 440, 124),
                                   .textSize = 68};

// Tells what the next gift waits for, and wakes the calendar when that wait runs out before the player's eyes.
class CalendarStatus final : public Component {
public:
    Ref<Text> label;

    void OnLateUpdate() override {
        const Ref<Quest> day = DailyRewardManager::Instance()->CurrentDay();
        // No current day at all reads the same as one whose requirements are met.
        if (!day || day->IsComplete()) {
            label->SetText("Today's gift is ready!");
        } else if (const TimeRequirement* wait = PendingWait(*day)) {
            CountDown(wait->Remaining());
        } else {
            // Something other than time is still to be done, so the quest's own words tell what.
            label->SetText(day->information);
        }
    }

private:
    // The requirements are of mixed kinds, so the cast picks out those that wait for a time. The
    // first unmet one in the list counts; null means that no wait is left.
    static const TimeRequirement* PendingWait(const Quest& day) {
        for (const auto& requirement : day.requirements) {
            const auto* wait = dynamic_cast<const TimeRequirement*>(requirement.get());
            if (wait != nullptr && !wait->IsComplete()) {
                return wait;
            }
        }
        return nullptr;
    }

    void CountDown(DateTime::Duration remaining) const {
        // Rounded up, so that 0.2 seconds still show as 1 and 0 comes only when the wait is truly
        // over.
        const auto seconds = std::chrono::ceil<std::chrono::seconds>(remaining).count();
        if (seconds <= 0) {
            // Has the manager work out the days again. The label keeps its old text for this
            // frame, and the next update reads the new state.
            DailyRewardManager::Instance()->SetInitially();
            return;
        }
        // Short text fits in the buffer's own storage, so this needs no heap string on every
        // frame.
        fmt::memory_buffer text;
        // 3725 seconds read 1:02:05. Hours don't wrap into days: 90000 seconds read 25:00:00.
        fmt::format_to(fmt::appender(text), "Next gift in {}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60,
                       seconds % 60);
        // The buffer has no closing zero, so the length must go along.
        label->SetText({text.data(), text.size()});
    }
};

// A coloured frame with the day on its rim, and the paper inside it. Returns the paper.
SceneObject& AddDayLook(Ref<SceneObject>& look, DailyQuestUIManager& view, std::string name, Color rim, Color paper) {
    // `look` is one of the view's own fields, filled in here so that the view can tell its looks
    // apart.
    look = QuestKit::AddLook(view, std::move(name));
    Kit::Picture(*look, Sprite::Box({.radius = Theme::kRadius, .color = rim, .sheen = 0.1f}), Place::Fill());
    // The id must be set before any look is made, since the name is written just once. Id 0 is DAY
    // 1.
    Kit::Label(*look, fmt::format("DAY {}", view.id + 1), Place::TopBand(2, kHeading - 2),
               {.color = rim == Theme::kGold ? Theme::kInk : kWhite});
    // The corner radius is smaller by the rim's 8, which keeps the inner corner parallel to the
    // outer one.
    return Kit::Picture(*look, Art::Rounded(Theme::kRadius - 8), kPaper, paper).GetObject();
}

void AddCaption(SceneObject& paper, std::string_view text, std::string icon, Color color, const DayLayout& layout) {
    Kit::Label(paper, text, layout.action, {.size = 40, .color = color, .icon = Sprite::Icon(std::move(icon))});
}

void AddRays(SceneObject& paper, const DayLayout& layout) {
    SceneObject& window = Kit::Group(paper, "Window");
    // The rays are larger than the paper is high on the last day, and start above its top on the
    // others. The mask cuts them off at its edge.
    window.AddComponent<Mask>();
    QuestKit::AddRays(window, layout.rays);
}

// The week's last gift shines from afar.
void AddWaitingLooks(DailyQuestUIManager& view, const DayLayout& layout, bool last) {
    SceneObject& future = AddDayLook(view.notStartedVisual, view, "Future", last ? Theme::kPurple : Theme::kBlue,
                                     last ? Color::Hex(0xF5EDFF) : Theme::kPaper);
    SceneObject& next = AddDayLook(view.startedVisual, view, "Next", Theme::kOrange, Theme::kPaper);
    AddCaption(future, "Locked", "lock", Theme::kSoftInk, layout);
    AddCaption(next, "Up next", "schedule", Theme::kOrange, layout);
    if (last) {
        AddRays(future, layout);
        AddRays(next, layout);
    }
}

void AddReadyLook(DailyQuestUIManager& view, const DayLayout& layout) {
    SceneObject& ready = AddDayLook(view.readyToClaimVisual, view, "Ready", Theme::kGold, QuestKit::kGlowingPaper);
    AddRays(ready, layout);
    QuestKit::AddClaim(view, ready, "DayClaim", layout.action);
}

// Covers the reward, whose amount is no longer the one that was paid.
void AddClaimedLook(DailyQuestUIManager& view, const DayLayout& layout) {
    SceneObject& claimed = AddDayLook(view.completeVisual, view, "Claimed", Theme::kGreen, Color::Hex(0xE0F7E6));
    Kit::Picture(claimed, Art::Medal("done", Color::Hex(0x22B455)), layout.picture);
    Kit::Label(claimed, "Collected", layout.amount, {.size = layout.textSize, .color = Theme::kGreen});
    SceneObject& stars = Kit::Row(claimed, "Stars", layout.action, 6);
    for (const float size : {48.0f, 68.0f, 48.0f}) {
        Kit::Picture(stars, Art::Star(), Place::Center(0, 0, size, size));
    }
}

// Two rows of three days, and the last day across the whole width.
DailyQuestUIManager& AddDay(SceneObject& body, int panelId, int day) {
    // Only the last day differs in size, layout and waiting looks; the states are the same for
    // all.
    const bool last = day == QuestContent::kDaysInWeek - 1;
    const int line = day / kColumns;
    const float top = kStatusHeight + static_cast<float>(line) * (kDayHeight + kGap);
    // Each day makes its own row group. Those of one line lie on the same spot, and the column
    // keeps their days apart.
    SceneObject& row = Kit::Group(body, "Row", Place::TopBand(top, last ? kLastDayHeight : kDayHeight));
    const Placement place = last ? Place::Fill() : Place::Column(day % kColumns, kColumns, kGap);
    auto& view = Kit::Group(row, fmt::format("Day{}", day + 1), place).AddComponent<DailyQuestUIManager>();
    view.panelId = panelId;
    view.id = day;

    const DayLayout& layout = last ? kLastDayLayout : kDayLayout;
    AddWaitingLooks(view, layout, last);
    AddReadyLook(view, layout);
    // Added once, after the waiting and ready looks and before the claimed one. So it lies on the
    // paper of the first three and is hidden by the last; moving this line would change that.
    QuestKit::AddReward(view, Kit::Group(view, "Reward", kPaper), layout.picture, layout.amount, layout.textSize);
    AddClaimedLook(view, layout);
    return view;
}

Kit::SheetParts AddSheet(DailyRewardPanelManager& panels, std::string_view title) {
    const Kit::SheetParts sheet =
        Kit::Sheet(*panels.sortingElement->element, "Calendar", title, Tone::Red, Kit::kTallSheet);
    // Either sheet's cross closes by way of the shared panel manager.
    sheet.close.Clicked.Add({panels, &DailyRewardPanelManager::DisablePanels});
    sheet.body.AddComponent<CalendarStatus>().label = Kit::Label(sheet.body, "", Place::TopBand(-6, 68), {.size = 48});
    return sheet;
}

SceneObject& AddWeek(const Kit::SheetParts& sheet, QuestPanelNotificationManager& badge, int panelId) {
    for (int day = 0; day < QuestContent::kDaysInWeek; ++day) {
        // Called for both weeks with the same badge, which thus gathers the days of both sheets.
        badge.questUIManagers.emplace_back(AddDay(sheet.body, panelId, day));
    }
    return sheet.root;
}

// Keeps the order of the entries, which is the order of the days. Every entry must have a quest,
// as it is dereferenced unchecked.
std::vector<Ref<Quest>> DaysOf(const std::vector<QuestEntry>& week) {
    std::vector<Ref<Quest>> days;
    days.reserve(week.size());
    for (const QuestEntry& day : week) {
        days.emplace_back(*day.quest);
    }
    return days;
}

}  // namespace

void BuildCalendar(const StageContext& stage) {
    auto& calendar = stage.AddManager<DailyRewardManager>("DailyRewardManager");
    calendar.dailyQuests = DaysOf(Shared<QuestContent>().firstWeek);
    calendar.secondWeekQuests = DaysOf(Shared<QuestContent>().secondWeek);

    auto& panels = stage.AddManager<DailyRewardPanelManager>("DailyRewardPanelManager");
    panels.sortingElement = AddSortedContainer(stage.sheets, "CalendarPanel");
    const Kit::SheetParts first = AddSheet(panels, "WELCOME GIFTS");
    const Kit::SheetParts second = AddSheet(panels, "DAILY GIFTS");
    // Made from the first sheet, yet before either week is filled, because the days need its
    // badge.
    const QuestKit::Opener opener =
        QuestKit::AddOpener(stage, "Calendar", first, "calendar_month", StageLayout::kCalendar);
    // The opener was given the first sheet alone, so the second takes its icon from there.
    second.title.icon = first.title.icon;
    panels.firstDailyRewardPanel = AddWeek(first, opener.badge, 0);
    panels.secondDailyRewardPanel = AddWeek(second, opener.badge, DailyRewardManager::kSecondWeekPanel);

    // The game may have been running since before the last claim, or for a whole day.
    opener.button.Clicked.Add({calendar, &DailyRewardManager::SetInitially});
    // A lambda, because EnablePanel wants an argument that the click doesn't bring.
    opener.button.Clicked.Add({panels, [&panels] { panels.EnablePanel(true); }});
}
