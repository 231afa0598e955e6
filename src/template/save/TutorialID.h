// The steps of the guided tutorial. The save holds the names, so they never change.
#pragma once

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(TutorialID, AttachHookTutorial, DestroyBuildingTutorial, LootBricksTutorial,
                        UpgradeBricksTutorial, LootUpgradedBricksTutorial, ConstructBuildingTutorial)
