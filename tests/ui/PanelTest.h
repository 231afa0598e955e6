#pragma once

#include "support/PlayTest.h"
#include "template/save/SaveManager.h"

// The first stage on a device, with no pop-up to get in the way.
class PanelTest : public PlayTest {
protected:
    PanelTest() {
        settings.game.scene = "Stage1";
        SetRemote();
    }

    SaveManager& Save() { return Find<SaveManager>(); }
};
