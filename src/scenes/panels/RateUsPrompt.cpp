/*
 * Builds the pop-up that asks for a rating, with its arch of stars and two ways out. The prompt
 * component gets the pop-up, its turn in the sorter and the waiting rules. Either button first
 * does its own work and then runs the shared dismissal.
 */
#include <cmath>

#include "engine/core/Shared.h"
#include "scenes/common/PanelSorting.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Loop.h"
#include "scenes/offers/RemoteAssets.h"
#include "scenes/panels/Panels.h"
#include "scenes/stage/StageContext.h"
#include "ui/PanelEventSenders.h"
#include "ui/rating/RateUsPanel.h"
#include "ui/rating/RateUsPopup.h"
#include "ui/sorting/UIEnableController.h"

using namespace engine;

namespace {

// Five in an arch, which swell one after the other.
void AddStars(SceneObject& hero) {
    // The outer stars come first and the middle one last. Place 2 gives a size of 136, 324 to the
    // right and 76 lower than the middle star, whose size is 236.
    for (const float place : {-2.0f, 2.0f, -1.0f, 1.0f, 0.0f}) {
        const float size = 236 - 50 * std::abs(place);
        const float x = place * (200 - 19 * std::abs(place));
        Image& star = Kit::Picture(hero, Art::Star(), Place::Center(x, 14 - 19 * place * place, size, size));
        star.GetTransform().SetLocalEuler({0, 0, -13 * place});
        Kit::Loop(star, 1.8f, [place](Animator& self, float t) {
            // Each star lags its left neighbour by a tenth of the loop, 0.18 seconds. The lower
            // half of the sine is cut to 0, so a star rests between swells, and the square softens
            // the start of each.
            const float swell = std::max(std::sin(2 * kPi * (t - place / 10)), 0.0f);
            self.GetTransform().SetLocalScale(Vector3(1 + 0.14f * swell * swell));
        });
    }
}

}  // namespace

void BuildRateUsPrompt(const StageContext& stage) {
    SortingElement& sorting = AddSortedContainer(stage.popUps, "RateUsTurn");
    const Kit::PopUpParts popUp = Kit::PopUp(*sorting.element, "RateUs", "HAVING FUN?", {.tone = Tone::Orange});
    popUp.root.AddComponent<UIEnableController>().myPanelType = UIPanelType::RateUs;
    AddStars(popUp.hero);
    Kit::Label(popUp.card, "If you enjoy Coil & Coin, a rating helps others to find it.", Kit::kPopUpMessage,
               {.size = 48, .wrap = true});

    // Under the container, so that the prompt waits while another panel is open.
    auto& prompt = sorting.element->AddChild("RateUsPopup").AddComponent<RateUsPopup>();
    prompt.sortingElement = sorting;
    // Points into the shared assets instead of copying the rules.
    prompt.waitInfo = &Shared<RemoteAssets>().rateUsWait;
    prompt.Panel = popUp.root;

    // Hiding the pop-up does not end its turn by itself, so both steps belong together on each way
    // out.
    const Handler<> dismiss{sorting, [&sorting, &root = popUp.root] {
                                root.SetActive(false);
                                sorting.SetElementClosed();
                            }};
    Button& rate =
        Kit::Button(popUp.card, "RateUsRate", "RATE US", Kit::kPopUpAction, {.icon = Sprite::Icon("thumb_up")}).button;
    rate.Clicked.Add({popUp.root.AddComponent<RateUsPanel>(), &RateUsPanel::RATING_Rate});
    rate.Clicked.Add(dismiss);
    Button& decline = Kit::LinkButton(popUp.card, "RateUsDecline", "No thanks", Kit::kPopUpWayOut).button;
    decline.Clicked.Add({popUp.root.AddComponent<RateUsPanelEventSender>(), &RateUsPanelEventSender::PanelClosed});
    decline.Clicked.Add(dismiss);
}
