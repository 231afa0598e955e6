#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

// The keys that something in the game answers to.
BOOST_DEFINE_ENUM_CLASS(Key, Space, Escape, Left, Right, Up, Down, W, A, S, D, O, P, Q)

}  // namespace engine
