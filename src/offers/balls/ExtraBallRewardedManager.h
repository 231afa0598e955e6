// Grants the extra ball, whichever offer it was claimed on.
#pragma once

#include "playfield/pool/PoolType.h"
#include "template/Singleton.h"

class ExtraBallRewardedManager : public Tolva::Singleton<ExtraBallRewardedManager> {
public:
    PoolType ballType = PoolType::Ball1;

    void GetExtraBall() const;
};
