// The three pages of the ball panel. Each fills `page`, which must be hidden until the save has been read.
#pragma once

#include "engine/core/SceneObject.h"

class ShopManager;
class UIBallUnlockManager;
struct StageContext;

ShopManager& BuildSetShopPage(const StageContext& stage, engine::SceneObject& page);
UIBallUnlockManager& BuildBallLevelsPage(const StageContext& stage, engine::SceneObject& page);
void BuildPatternsPage(const StageContext& stage, engine::SceneObject& page);
