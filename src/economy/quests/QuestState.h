// How far a quest has come, in the order in which it gets there.
#pragma once

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(QuestState, NotStarted, Started, Completed, Claimed)
