// The kinds of loose item that can be made again from the save, which holds the names.
#pragma once

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(DynamicObjectType, None, Money)
