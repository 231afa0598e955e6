// The analytics events of the offers, which all name the stage that they happened on.
#pragma once

#include <string_view>

// Sends `prefix`, the stage's index and `action` as one text.
void SendOfferEvent(std::string_view prefix, std::string_view action);

inline constexpr std::string_view kOnCard = "SpecialOffers:";
