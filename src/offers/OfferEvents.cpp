/*
 * Joins the parts without separators, so `action` must bring its own: "SpecialOffers:", stage 4
 * and ":Shown" give "SpecialOffers:4:Shown".
 */
#include "offers/OfferEvents.h"

#include <fmt/core.h>

#include "template/AnalyticsManager.h"
#include "template/flow/SceneController.h"

void SendOfferEvent(std::string_view prefix, std::string_view action) {
    AnalyticsManager::Instance()->Event(fmt::format("{}{}{}", prefix, SceneController::CurrentStage(), action));
}
