// Every place on a stage's screen. No two overlap on any canvas of at least 1080 by 1920 units, except that the no-ads
// button stands on the banner.
#pragma once

#include <array>

#include "scenes/kit/Place.h"
#include "scenes/kit/Theme.h"

namespace StageLayout {

using engine::Placement;

inline constexpr float kSide = Theme::kMargin;
inline constexpr float kButton = Theme::kTouchSize;
// From the screen's side to the second button of a row.
inline constexpr float kInner = kSide + kButton + 16;

inline constexpr float kMoneyRow = 44;
inline constexpr Placement kSettings = Place::TopLeft(kSide, kMoneyRow, kButton, kButton);
inline constexpr Placement kTickets = Place::TopLeft(kInner, kMoneyRow, kButton, kButton);
inline constexpr Placement kMoney = Place::Top(0, 28, 440, 164);
inline constexpr Placement kBonusMini = Place::TopRight(kInner, kMoneyRow, kButton, kButton);
inline constexpr Placement kShop = Place::TopRight(kSide, kMoneyRow, kButton, kButton);

inline constexpr float kProgressRow = 208;
inline constexpr Placement kPreviousStage = Place::TopLeft(kSide, kProgressRow, kButton, kButton);
// The stage's card fills what the two buttons leave of it.
inline constexpr Placement kStageRow = Place::TopBand(kProgressRow, kButton);
inline constexpr Placement kNextStage = Place::TopRight(kSide, kProgressRow, kButton, kButton);

inline constexpr float kPanelRow = 356;
inline constexpr Placement kQuests = Place::TopLeft(kSide, kPanelRow, kButton, kButton);
inline constexpr Placement kCalendar = Place::TopLeft(kInner, kPanelRow, kButton, kButton);
inline constexpr Placement kSpeedBar = Place::Top(0, kPanelRow, 408, 52);
inline constexpr std::array kBoostBadges{Place::Top(-124, kPanelRow + 60, 108, 108),
                                         Place::Top(0, kPanelRow + 60, 108, 108),
                                         Place::Top(124, kPanelRow + 60, 108, 108)};
inline constexpr Placement kLeaderboard = Place::TopRight(kInner, kPanelRow, kButton, kButton);
inline constexpr Placement kBallPanel = Place::TopRight(kSide, kPanelRow, kButton, kButton);

// The room that the camera has to fit the board into.
inline constexpr float kAboveBoard = 530;
inline constexpr float kBelowBoard = 610;

inline constexpr float kOfferRow = 478;
inline constexpr float kOfferWidth = 140;
inline constexpr float kOfferHeight = 150;
inline constexpr float kInnerOffer = kSide + kOfferWidth + 12;
inline constexpr Placement kExtraBall = Place::BottomLeft(kSide, kOfferRow, kOfferWidth, kOfferHeight);
inline constexpr Placement kMerge = Place::Bottom(0, kOfferRow, 400, 128);
inline constexpr Placement kSpecialBall = Place::BottomRight(kSide, kOfferRow, kOfferWidth, kOfferHeight);
inline constexpr std::array kOfferSlots{Place::BottomLeft(kInnerOffer, kOfferRow, kOfferWidth, kOfferHeight),
                                        Place::BottomRight(kInnerOffer, kOfferRow, kOfferWidth, kOfferHeight)};

// A stage's idle hint stands at the board's foot. A bonus run has no offers, and shares their row between its winnings
// and the hint, which would cover the board's rim on a screen shorter than 9:19.
inline constexpr Placement kIdleHint = Place::Bottom(10, kBelowBoard + 24, 600, 104);
inline constexpr Placement kBonusTally = Place::Bottom(-310, kOfferRow, 396, 128);
inline constexpr Placement kBonusIdleHint = Place::Bottom(230, kOfferRow + 12, 556, 104);

inline constexpr float kBannerHeight = 140;
inline constexpr Placement kCards = Place::Bottom(0, kBannerHeight + 14, 1016, 246);
inline constexpr Placement kBanner = Place::BottomBand(0, kBannerHeight);
inline constexpr Placement kNoAds = Place::BottomRight(kSide, (kBannerHeight - kButton) / 2, 156, kButton);

}  // namespace StageLayout
