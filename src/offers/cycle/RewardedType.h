// The kinds of rewarded offer. Remote configuration uses the numbers and the analytics use the names.
#pragma once

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(RewardedType, IncomeRewarded, FreeClick, SpeedIncrease, OneMoreNewBall, ExtraBall, SpecialBall,
                        MoneyOffer, ThreeBallOffer)
