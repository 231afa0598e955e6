/*
 * Lays out the quest sheet with a card per chain, and sets up the managers that quests need on a
 * stage. BuildQuestManagers starts QuestManager with the first quest of each chain, and
 * BuildQuestSheet builds the cards and gives their views to the opener's badge. The slot number
 * ties a card together: it sets the position, tone, title and view id, and ChainDisplay looks its
 * chain up again by that id. A card stacks its running, ready and finished looks on one paper.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "economy/quests/QuestManager.h"
#include "economy/quests/QuestPanelNotificationManager.h"
#include "economy/quests/QuestUIManager.h"
#include "economy/quests/QuestUIProgressManager.h"
#include "economy/quests/TimeChecker.h"
#include "scenes/common/PanelSorting.h"
#include "scenes/quests/QuestContent.h"
#include "scenes/quests/QuestKit.h"
#include "scenes/quests/Quests.h"
#include "scenes/stage/StageContext.h"
#include "scenes/stage/StageLayout.h"
#include "template/UIManager.h"
#include "ui/PanelActivityController.h"

using namespace engine;

namespace {

// The heading and a rim of 8 below leave 336 of these 424 for the paper.
constexpr float kCardHeight = 424;
constexpr float kHeading = 80;
// The paper lies 8 inside its frame, so a radius smaller by 8 keeps the two curves parallel.
constexpr float kPaperRadius = Theme::kRadius - 8;
// The reward has the paper's right end to itself.
constexpr float kRewardWidth = 250;
// Indexed by slot. If kChainCount grows, add a tone too: a missing one compiles and becomes the
// zero value of Tone.
constexpr std::array<Tone, QuestContent::kChainCount> kChainTones{Tone::Blue, Tone::Purple, Tone::Red};

// Shows where in its chain the slot's quest stands, and what it is about.
class ChainDisplay final : public Component {
public:
    Ref<QuestUIManager> view;
    Ref<Image> medal;
    Ref<Text> step;
    Color color;

    void OnEnable() override {
        // Show reads the view's quest when the event arrives, so the view must have moved on to
        // the next quest before it raises the event.
        Listen(view->ClaimedEvent, &ChainDisplay::Show);
        Show();
    }

private:
    void Show() {
        const std::vector<QuestEntry>& entries = Shared<QuestContent>().chains.at(view->id).entries;
        // Looks the quest up by address, since the view works with the very objects that
        // QuestContent owns. It must belong to this chain, because the end of the list has no icon
        // to read.
        const auto entry =
            std::ranges::find(entries, view->Quest().Get(), [](const QuestEntry& each) { return each.quest.get(); });
        medal->sprite = Art::Medal(entry->icon, color);
        // The distance from the start counts from zero, so the third of eight entries is 2 + 1 and
        // reads "Quest 3 of 8".
        step->SetText(fmt::format("Quest {} of {}", entry - entries.begin() + 1, entries.size()));
    }
};

// The base paper and the looks that cover it share this one shape, so no edge of the lower one
// shows.
Image& AddPaper(Kit::Parent parent, Color color) {
    return Kit::Picture(parent, Art::Rounded(kPaperRadius), Place::Fill(), color);
}

void AddProgress(QuestUIManager& view, SceneObject& paper, Color color) {
    view.startedVisual = QuestKit::AddLook(paper, "Running");
    // The bar and its percentage share this placement, which puts the text over the bar.
    const Placement place = Place::BottomLeft(28, 48, 620, 72);
    // Sits on the view's own object and not in the look, so hiding the look doesn't disable it.
    auto& progress = view.GetObject().AddComponent<QuestUIProgressManager>();
    progress.slider =
        Kit::ProgressBar(*view.startedVisual, "Progress", place, Theme::kGold, Lerp(color, Theme::kInk, 0.6f));
    progress.percentText = Kit::Label(*view.startedVisual, "", place, {.size = 40, .color = kWhite, .outlined = true});
}

void AddReadyLook(QuestUIManager& view, SceneObject& paper) {
    SceneObject& ready = QuestKit::AddLook(paper, "Ready");
    view.readyToClaimVisual = ready;
    AddPaper(ready, QuestKit::kGlowingPaper);
    QuestKit::AddRays(ready, Place::Right(0, 26, kRewardWidth, kRewardWidth));
    // The name counts from 1, so slot 0 gets QuestClaim1. The view's id must be set before this.
    QuestKit::AddClaim(view, ready, fmt::format("QuestClaim{}", view.id + 1), Place::BottomLeft(28, 22, 620, 128));
}

// Covers the paper once the chain's last quest is claimed.
void AddFinishedLook(QuestUIManager& view, SceneObject& paper) {
    SceneObject& finished = QuestKit::AddLook(paper, "Finished");
    view.completeVisual = finished;
    AddPaper(finished, Theme::kPaper);
    // Rays and medal share a centre: 30 + 290 / 2 and 80 + 190 / 2 are both 175. The texts start
    // at 340, clear of the rays, which end at 320.
    QuestKit::AddRays(finished, Place::Left(30, 0, 290, 290));
    Kit::Picture(finished, Art::Medal("emoji_events", Color::Hex(0xF7A911)), Place::Left(80, 0, 190, 190));
    Kit::Label(finished, "ALL DONE!", Place::Fill(340, 80, 40, 156), {.size = 76, .align = TextAlign::Left});
    Kit::Label(finished, "Every reward is yours", Place::Fill(340, 180, 40, 88),
               {.color = Theme::kSoftInk, .align = TextAlign::Left});
}

QuestUIManager& AddSlot(SceneObject& body, int slot) {
    const Color color = Art::ColorOf(kChainTones.at(slot));
    // Cards stack downwards with a gap between them: slot 0 starts at 0, and slot 2 two heights
    // and two gaps lower.
    const float top = static_cast<float>(slot) * (kCardHeight + Theme::kGap);
    Image& frame = Kit::Well(body, fmt::format("Quest{}", slot + 1), Place::TopBand(top, kCardHeight), kWhite);
    frame.sprite = Sprite::Box({.radius = Theme::kRadius, .color = color, .sheen = 0.1f});
    auto& view = frame.GetObject().AddComponent<QuestUIManager>();
    // Set before the looks and ChainDisplay are added, as they use it for the claim button's name
    // and the chain.
    view.id = slot;
    Kit::Label(frame, Shared<QuestContent>().chains.at(slot).title, Place::TopLeft(34, 0, 420, kHeading),
               {.size = 48, .color = kWhite, .align = TextAlign::Left});

    SceneObject& paper = Kit::Group(frame, "Paper", Place::Fill(8, kHeading, 8, 8));
    AddPaper(paper, Theme::kPaper);
    Kit::Picture(paper, Art::Rounded(24), Place::Right(16, 0, kRewardWidth - 32, 304), Theme::kMist);
    AddProgress(view, paper, color);
    // Goes in before the text and the reward, so that its paper and rays lie behind them. The
    // finished look goes in last, to cover them all.
    AddReadyLook(view, paper);
    view.infoText =
        Kit::Label(paper, "", Place::TopLeft(180, 20, 476, 140), {.size = 46, .align = TextAlign::Left, .wrap = true});
    QuestKit::AddReward(view, paper, Place::Right(50, 34, 150, 150), Place::BottomRight(26, 46, kRewardWidth - 52, 64),
                        48);

    auto& display = frame.GetObject().AddComponent<ChainDisplay>();
    display.view = view;
    display.color = color;
    // Has no sprite until ChainDisplay::Show picks the medal.
    display.medal = Kit::Picture(paper, {}, Place::TopLeft(24, 20, 140, 140));
    display.step = Kit::Label(frame, "", Place::TopRight(34, 2, 400, kHeading),
                              {.size = Theme::kSmallText, .color = kWhite, .align = TextAlign::Right});
    AddFinishedLook(view, paper);
    return view;
}

}  // namespace

void BuildQuestManagers(const StageContext& stage) {
    stage.AddManager<TimeChecker>("TimeChecker");
    auto& manager = stage.AddManager<QuestManager>("QuestManager");
    for (const QuestChain& chain : Shared<QuestContent>().chains) {
        // front() needs a chain with at least one quest, which ReadChain asks of the data. Later
        // quests are reached through nextQuest.
        manager.questList.emplace_back(*chain.entries.front().quest);
    }
}

void BuildQuestSheet(const StageContext& stage) {
    SortingElement& sorting = AddSortedContainer(stage.sheets, "QuestPanel");
    const Kit::SheetParts sheet = Kit::Sheet(*sorting.element, "Quests", "QUESTS", Tone::Green, Kit::kTallSheet);
    // The stage's UIManager must exist by now, as the result is used unchecked.
    FindFirst<UIManager>()->questPanel = sheet.root;

    const QuestKit::Opener opener = QuestKit::AddOpener(stage, "Quests", sheet, "flag", StageLayout::kQuests);
    for (int slot = 0; slot < QuestContent::kChainCount; ++slot) {
        opener.badge.questUIManagers.emplace_back(AddSlot(sheet.body, slot));
    }

    // Both buttons go to this one controller, so opening and closing act on the same panel and
    // sorting element.
    auto& panel = stage.AddManager<PanelActivityController>("QuestPanelController");
    panel.sortingElement = sorting;
    panel.panel = sheet.root;
    opener.button.Clicked.Add({panel, &PanelActivityController::OpenPanel});
    sheet.close.Clicked.Add({panel, &PanelActivityController::ClosePanel});
}
