// The bundle cards. Remote configuration uses the numbers and the analytics use the names.
#pragma once

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(BundlePopUpType, SuperPack, ExtremePack, StarterPack, NoAdsPack, SportPack, ElementalPack,
                        MonsterPack, HypnoticPack, ShinnyPack)
