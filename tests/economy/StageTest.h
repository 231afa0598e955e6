#pragma once

#include "engine/core/Time.h"
#include "support/PlayTest.h"
#include "template/save/SaveManager.h"

// The real first stage, without the boot sequence. Advertisements are watched at once.
class StageTest : public PlayTest {
protected:
    StageTest() {
        settings.game.scene = "Stage1";
        settings.game.editor = true;
    }

    SaveManager& Save() { return Find<SaveManager>(); }
    float Money() { return Save().GetMoney(); }

    // Stops the balls, so that the balance changes only by what the test does.
    void FreezeWith(float money) {
        Game().Step();
        engine::Time::SetScale(0);
        Game().Step();
        Save().SetMoney(money);
    }
};
