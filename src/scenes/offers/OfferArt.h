// The pictures that stand for an offer wherever it appears: on its card, its minimised button and its badge.
#pragma once

#include "engine/canvas/Sprite.h"

namespace OfferArt {

engine::Sprite Income();
engine::Sprite Speed();
engine::Sprite AutoTap();
engine::Sprite NoAds();
// A fan of that many tickets, from 1 to 3.
engine::Sprite Tickets(int count);
// A wrapped present.
engine::Sprite Gift(engine::Color paper, engine::Color ribbon);

}  // namespace OfferArt
