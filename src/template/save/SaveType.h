// The lists that per-object records are kept in. The list of `None` is built anew at every full save.
#pragma once

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(SaveType, Player, None, ObjectConverter, CollectableMoney, Rewarded, Settings, Boost,
                        SpecialBall, Manager)
