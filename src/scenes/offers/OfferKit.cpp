/*
 * Builds pop-ups, tiles, ball stands and payment marks out of Kit widgets and hands references to
 * them back to the caller. Two helpers carry what changes over time: ShowWhile polls a condition
 * from the parent object, and Swing runs a sine wave through Kit::Loop. PayMark uses the first to
 * swap its two signs and NeedRoomOnBoard to cover a claim button, while Twinkle and BallStand use
 * the second. AddTile only builds a tile; BindTile has to follow before a manager can run it.
 */
#include "scenes/offers/OfferKit.h"

#include <cmath>

#include "economy/tickets/TicketIcon.h"
#include "engine/canvas/ShineEffect.h"
#include "engine/canvas/Transition.h"
#include "offers/balls/BallIcons.h"
#include "offers/balls/ExtraBallRewardedManager.h"
#include "offers/minimized/MinimizedRewardedManager.h"
#include "playfield/balls/BallsManager.h"
#include "playfield/springs/SpringStageController.h"
#include "scenes/kit/Loop.h"
#include "scenes/playfield/BallLooks.h"
#include "ui/widgets/ButtonDelayController.h"

using namespace engine;

namespace OfferKit {
namespace {

// Sits on the parent of its target, because a hidden object could not run the update that is to
// show it again.
class ConditionalObject final : public Component {
public:
    Ref<SceneObject> target;
    std::function<bool()> condition;

    void OnLateUpdate() override { target->SetActive(condition()); }
};

// `wave` swings between -1 and 1.
void Swing(SceneObject& object, float period, float phase, std::function<void(Transform&, float wave)> pose) {
    Kit::Loop(object, period, [phase, pose = std::move(pose)](Animator& self, float t) {
        // The phase counts in whole turns: with t at 0, a phase of 0.25 gives sin(pi / 2), the top
        // of the wave.
        pose(self.GetTransform(), std::sin(2 * kPi * (t + phase)));
    });
}

}  // namespace

void ShowWhile(Parent object, std::function<bool()> condition) {
    // The object must have a parent, which is used here without a check. One parent can carry
    // several of these, one for each object.
    auto& conditional = object.object.Parent()->AddComponent<ConditionalObject>();
    conditional.target = object.object;
    conditional.condition = std::move(condition);
    // Hidden until the first late update has asked the condition, so it cannot flash up wrongly
    // before that.
    object.object.SetActive(false);
}

TicketIcon& PayMark(Parent parent, const Placement& place) {
    SceneObject& mark = Kit::Group(parent, "PayMark", place);
    const Sprite sign = Sprite::Layers({{Sprite::Circle(), Theme::kInk.WithAlpha(0.3f), 1, {0, -0.04f}},
                                        {Sprite::Circle()},
                                        {Art::AdMark(), Theme::kPurple, 0.68f}});
    Image& advertisement = Kit::Picture(mark, sign, Place::Fill());
    auto& ticket = mark.AddComponent<TicketIcon>();
    ticket.ticketIcon = Kit::Picture(mark, Art::Ticket(), Place::Fill(-8)).GetObject();
    // The advertisement sign is the reverse of the ticket picture, so exactly one of them shows
    // after each late update. The captured ticket and the component that asks both live on `mark`,
    // so the reference does not outlast its object.
    ShowWhile(advertisement, [&ticket] { return !ticket.ticketIcon->IsActiveSelf(); });
    return ticket;
}

Text& Sticker(Parent parent, std::string_view text, const Placement& place, Tone tone) {
    // Everything on the pill scales with its height: at 110 the text is 66, the shadow 11, the
    // border about 7.9 and the inset at either end about 18.
    const float height = place.size.y;
    Image& pill = Kit::Picture(parent,
                               Sprite::Box({.radius = height,
                                            .color = Art::ColorOf(tone),
                                            .sheen = 0.15f,
                                            .border = height / 14,
                                            .borderColor = kWhite,
                                            .shadow = height / 10}),
                               place);
    pill.GetTransform().SetLocalEuler({0, 0, 10});
    return Kit::Label(pill, text, Place::Fill(height / 6, 0, height / 6, 0), {.size = height * 0.6f, .color = kWhite});
}

void Twinkle(Parent hero) {
    struct Spark {
        float x, y, size, phase;
    };
    for (const Spark& spark :
         {Spark{-270, 70, 74, 0}, Spark{275, 100, 56, 0.3f}, Spark{-225, -95, 44, 0.55f}, Spark{310, -60, 40, 0.8f}}) {
        Image& star = Kit::Picture(hero, Art::Star(), Place::Center(spark.x, spark.y, spark.size, spark.size));
        // The scale runs from 0.55 to 1.05 and the tilt from -14 to 14 degrees. The different
        // phases keep the four stars from pulsing together.
        Swing(star.GetObject(), 2.2f, spark.phase, [](Transform& transform, float wave) {
            transform.SetLocalScale(Vector3(0.8f + 0.25f * wave));
            transform.SetLocalEuler({0, 0, 14 * wave});
        });
    }
}

// Spots are given in shares of the stand's height, so one list serves a small tile and a large
// hero. The returned icons keep the order of the spots, which ShowBalls relies on to match them
// with looks.
std::vector<Ref<SceneObject>> BallStand(Parent parent, const Placement& place, const std::vector<BallSpot>& spots) {
    SceneObject& stand = Kit::ModelStand(parent, "Balls", place);
    const float side = place.size.y;
    std::vector<Ref<SceneObject>> icons;
    float depth = 0;
    for (const BallSpot& spot : spots) {
        SceneObject& holder = stand.AddChild("Spot");
        holder.GetTransform().SetLocalPosition(Vector3(spot.position, depth) * side);
        holder.GetTransform().SetLocalScale(Vector3(spot.size * side));
        // Depth doubles as the phase, so balls of different sizes rock out of step. After a spot
        // of size 1 the phase has moved a whole turn, and the next one moves in step with it.
        Swing(holder, 4, depth, [](Transform& transform, float wave) { transform.SetLocalEuler({0, 24 * wave, 0}); });
        icons.emplace_back(holder.AddChild("Icon"));
        // Each spot stands in front of the last by that one's size. Sizes 1 and 0.5 put the third
        // spot at -1.5, which is -390 on a stand of side 260.
        depth -= spot.size;
    }
    return icons;
}

void ShowBalls(Parent parent, const Placement& place, const std::vector<BallSpot>& spots,
               const std::vector<ObjectTemplate>& looks) {
    for (std::size_t i = 0; const Ref<SceneObject>& icon : BallStand(parent, place, spots)) {
        // Fewer looks than spots makes at() throw; looks beyond the last spot are ignored.
        MakeBallIcon(looks.at(i++), *icon);
    }
}

void ShowExtraBall(SceneObject& keeper, Parent parent, const Placement& place, ExtraBallRewardedManager& giver) {
    auto& changer = keeper.AddComponent<ExtraBallIconChanger>();
    changer.extraBallRewardedManager = giver;
    changer.ballIconInfo = BallLooksByKind();
    // The default list holds a single spot, so front() is there to take. The icon is left empty
    // here and handed to the changer.
    changer.icon = BallStand(parent, place).front();
}

BallSpriteInfo BallLooksByKind() {
    BallSpriteInfo info;
    // The position in byLevel is the level, and GetBallType turns it into the kind that the look
    // is stored under.
    for (int level = 0; const auto& looks : Shared<BallLooks>().byLevel) {
        info.objectIcons.push_back({SpringStageController::GetBallType(level++), looks});
    }
    return info;
}

OfferPopUp PopUp(Parent parent, const std::string& name, std::string_view title, std::string_view message, Sprite hero,
                 float height) {
    const Kit::PopUpParts popUp = Kit::PopUp(parent, name, title, {.hero = std::move(hero), .height = height});
    // The stars are added whether or not `hero` holds a picture.
    Twinkle(popUp.hero);
    Text& text = Kit::Label(popUp.card, message, Kit::kPopUpMessage, {.size = 50, .wrap = true});

    const Kit::ButtonParts claim =
        Kit::Button(popUp.card, name + "Claim", "CLAIM", Kit::kPopUpAction, {.textSize = 62});
    claim.object.AddComponent<ShineEffect>();
    claim.object.AddComponent<ButtonDelayController>().button = claim.button;
    TicketIcon& ticket = PayMark(claim.object, Place::Left(44, 6, 96, 96));
    return {popUp, claim.button, ticket,
            Kit::LinkButton(popUp.card, name + "Decline", "No thanks", Kit::kPopUpWayOut).button, text};
}

void NeedRoomOnBoard(const OfferPopUp& offer) {
    // The plate is a child of the claim button and is added after its label and payment mark, and
    // it reaches one unit past the edges to cover the button whole.
    Image& plate = Kit::Picture(offer.claim, Art::Slab(Tone::Grey), Place::Fill(-1));
    Kit::Label(plate, "BOARD IS FULL", Place::Fill(20, 0, 20, Theme::kLip),
               {.size = Theme::kButtonText, .color = kWhite});
    ShowWhile(plate, [] { return BallsManager::Instance()->IsFull(); });
}

Tile AddTile(Parent parent, std::string name, const Placement& place, Tone tone) {
    Image& face = Kit::Well(parent, std::move(name), place, kWhite);
    face.sprite = Art::Slab(tone, 34);
    face.disabledSprite = Art::Slab(Tone::Grey, 34);
    SceneObject& object = face.GetObject();
    // The parts below are still added while the tile is inactive; showing it is left to the
    // manager that BindTile connects.
    object.SetActive(false);
    object.AddComponent<ShineEffect>().period = 4;
    object.AddComponent<Transition>().hiddenScale = 0.2f;

    Image& disc = Kit::Picture(face, Sprite::Circle(), kTileRing, Theme::kInk.WithAlpha(0.5f));
    Image& ring = Kit::ProgressRing(face, kTileRing);
    // The disc is 96 wide and the inset 12 on each side, so the art gets a square of 72, enough
    // for the 64 of kTileBalls.
    SceneObject& art = Kit::Group(disc, "Art", Place::Fill(12));
    return {object, Kit::MakePressable(face), art, ring,
            Kit::Label(face, "", kTileCaption, {.size = 32, .color = kWhite})};
}

// Call it once for a tile, since each call adds another payment mark. The caption serves both as
// the text and as the object that holds the countdown.
void BindTile(MinimizedRewardedManager& manager, const Tile& tile) {
    manager.minimizedImage = tile.object;
    manager.countDownImage = tile.ring;
    manager.infoText = tile.caption;
    manager.countDownParent = tile.caption.GetObject();
    manager.ticketIcon = PayMark(tile.object, kTileMark);
}

}  // namespace OfferKit
