// A pooled floating money text, with the two components that the money counter needs at hand.
#pragma once

#include "playfield/pool/PoolObject.h"

class BillboardSprite;
class EarnMoneyAnimation;

class MoneyPoolObject : public PoolObject {
public:
    engine::Ref<BillboardSprite> billboardComp;
    engine::Ref<EarnMoneyAnimation> earnMoneyComp;
};
