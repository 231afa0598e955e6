// What an upgrade improves. The save and the analytics hold the names, so they never change.
#pragma once

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(UpgradeType, SpeedUpgrade, IncomeUpgrade, BuyBall, SpecialBall, MergeBalls)
