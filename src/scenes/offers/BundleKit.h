// What a bundle is made of, on its card and in the shop alike.
#pragma once

#include "scenes/kit/Kit.h"
#include "scenes/offers/OfferContent.h"
#include "ui/PanelEventSenders.h"

class Bundle;

namespace BundleKit {

using engine::Placement;
using Kit::Parent;

// The bundle, its items and the button that it is claimed with, which says so once there is nothing left to claim.
// The bundle reads the save when enabled, so `parent` has to lie under something that begins inactive.
Bundle& AddClaim(Parent parent, std::string name, const BundleContent& content, const Placement& place,
                 float textSize = Theme::kButtonText);
// Has the button claim the bundle directly, as the shop's do.
void SellInShop(Bundle& bundle, BundleType type);

// The bundle's picture, in a square that is `place.size.y` high.
void AddArt(Parent parent, const BundleContent& content, const Placement& place);
// One chip for each thing in the bundle, side by side.
void AddChips(Parent parent, const BundleContent& content, const Placement& place, float chipWidth);
Tone ToneOf(const BundleContent& content);

}  // namespace BundleKit
