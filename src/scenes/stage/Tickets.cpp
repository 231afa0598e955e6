/*
 * Puts the ticket counter into the HUD, prepares the flight of a spent ticket among the overlays,
 * and hangs ticket badges on buttons. The builders create objects and fill in the fields of the
 * ticket components, which work with them afterwards. The counter and the start of the flight
 * share the placement StageLayout::kTickets, so the two move together when it changes.
 */
#include "scenes/stage/Tickets.h"

#include <cmath>

#include "economy/tickets/TicketAnimationController.h"
#include "economy/tickets/TicketCounter.h"
#include "economy/tickets/TicketIcon.h"
#include "economy/tickets/TicketUsedAnimation.h"
#include "engine/canvas/Animator.h"
#include "scenes/kit/Kit.h"
#include "scenes/stage/StageLayout.h"

using namespace engine;

namespace {

void BuildCounter(const StageContext& stage) {
    SceneObject& face = Kit::Group(stage.hud, "Tickets", StageLayout::kTickets);
    face.SetActive(false);
    auto& counter = stage.AddManager<TicketCounter>("TicketCounter");
    counter.counterParent = face;
    counter.scaleConstantForAnimation = 1.3f;
    counter.ticketIcon = Kit::Picture(face, Art::Ticket(), Place::Top(0, -10, 112, 112)).GetTransform();
    counter.ticketText =
        Kit::Label(face, "", Place::BottomBand(-6, 56), {.size = 48, .color = kWhite, .outlined = true});
}

// It flies to the middle, where it is torn off with a flourish.
void BuildSpentTicket(SceneObject& object) {
    RectTransform::Of(object).SetPlacement(Place::Center(0, 0, 260, 260));
    Image& ticket = Kit::Picture(object, Art::Ticket(), Place::Fill());
    auto& animator = ticket.GetObject().AddComponent<Animator>();
    // As t goes from 0 to 1 the ticket grows to twice its size, rocks through two full swings of
    // 14 degrees and fades out. At t = 0.5 the scale is 1.25 and the alpha 0.75, because both
    // follow t squared and so hurry towards the end.
    animator.clips = {{.duration = 0.45f, .pose = [&ticket](Animator& self, float t) {
                           self.GetTransform().SetLocalScale(Vector3(1 + t * t));
                           self.GetTransform().SetLocalEuler({0, 0, 14 * std::sin(4 * kPi * t)});
                           ticket.color.a = 1 - t * t;
                       }}};
    // The tearing is held back while the ticket is still on its way. TicketUsedAnimation receives
    // the animator for this.
    animator.SetEnabled(false);
    object.AddComponent<TicketUsedAnimation>().animator = animator;
}

void BuildFlight(const StageContext& stage) {
    SceneObject& flight = Kit::Group(stage.overlays, "TicketFlight");
    auto& controller = flight.AddComponent<TicketAnimationController>();
    // A name and a builder function stand in for a finished object, so no ticket is built here.
    controller.ticketAnimationTemplate = {"SpentTicket", BuildSpentTicket};
    controller.animStart = Kit::Group(flight, "From", StageLayout::kTickets).GetTransform();
    controller.animEnd = Kit::Group(flight, "To", Place::Center(0, 120, 0, 0)).GetTransform();
}

}  // namespace

void BuildTickets(const StageContext& stage) {
    BuildCounter(stage);
    BuildFlight(stage);
}

TicketIcon& AddTicketBadge(SceneObject& button, float size) {
    auto& icon = button.AddComponent<TicketIcon>();
    // The negative offsets let the badge hang over the corner by a third of its size, 32 units for
    // a size of 96.
    icon.ticketIcon =
        Kit::Picture(button, Art::Ticket(), Place::TopRight(-size / 3, -size / 3, size, size)).GetObject();
    icon.DisableThis();
    return icon;
}
