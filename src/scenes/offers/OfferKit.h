// The pieces that the offers' screens share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "offers/balls/BallSpriteInfo.h"
#include "scenes/kit/Kit.h"

class ExtraBallRewardedManager;
class MinimizedRewardedManager;
class TicketIcon;

namespace OfferKit {

using engine::Placement;
using Kit::Parent;

// Shows the object exactly while the condition holds. Its parent does the asking, and only while that is active.
void ShowWhile(Parent object, std::function<bool()> condition);
// Says how an offer is paid for: the sign of an advertisement, or a ticket while the player has one.
TicketIcon& PayMark(Parent parent, const Placement& place);
// A short text on a coloured pill, set at an angle.
engine::Text& Sticker(Parent parent, std::string_view text, const Placement& place, Tone tone = Tone::Red);
// Stars that come and go around a hero.
void Twinkle(Parent hero);

// Where a ball model stands, in shares of the stand's side.
struct BallSpot {
    engine::Vector2 position{0};
    float size = 1;
};
// Empty objects that rock gently, to be replaced by ball models. The first spot is at the back.
std::vector<engine::Ref<engine::SceneObject>> BallStand(Parent parent, const Placement& place,
                                                        const std::vector<BallSpot>& spots = {{}});
// The same stand, with a model for each spot that never changes.
void ShowBalls(Parent parent, const Placement& place, const std::vector<BallSpot>& spots,
               const std::vector<engine::ObjectTemplate>& looks);
// The same stand, with the ball that `giver` grants. A component on `keeper` keeps it in the set being worn.
void ShowExtraBall(engine::SceneObject& keeper, Parent parent, const Placement& place, ExtraBallRewardedManager& giver);
BallSpriteInfo BallLooksByKind();

struct OfferPopUp {
    Kit::PopUpParts popUp;
    // Cannot be pressed in its first half second.
    engine::Button& claim;
    TicketIcon& ticket;
    engine::Button& decline;
    engine::Text& message;
};

// Its controls are named `name` + "Claim" and `name` + "Decline".
OfferPopUp PopUp(Parent parent, const std::string& name, std::string_view title, std::string_view message,
                 engine::Sprite hero = {}, float height = Kit::PopUpStyle{}.height);
// Greys the claim out, and says why, for as long as the board has no room for another ball.
void NeedRoomOnBoard(const OfferPopUp& offer);

// A small button in the row of offers. It begins hidden.
struct Tile {
    engine::SceneObject& object;
    engine::Button& button;
    // A square inside the ring.
    engine::SceneObject& art;
    engine::Image& ring;
    engine::Text& caption;
};

inline constexpr Placement kHeroSticker = Place::Top(150, 350, 190, 110);
inline constexpr Placement kHeroBalls = Place::Center(0, -10, 260, 260);
inline constexpr Placement kTileBalls = Place::Center(0, 0, 64, 64);
inline constexpr Placement kTileRing = Place::Top(0, 8, 96, 96);
inline constexpr Placement kTileCaption = Place::BottomBand(Theme::kLip - 1, 38, 8);
inline constexpr Placement kTileMark = Place::TopRight(-10, -16, 58, 58);

Tile AddTile(Parent parent, std::string name, const Placement& place, Tone tone = Tone::Purple);
// Has the manager show, hide and count down on the tile, which is claimed by ticket or advertisement.
void BindTile(MinimizedRewardedManager& manager, const Tile& tile);

}  // namespace OfferKit
