#pragma once

#include "support/PlayTest.h"
#include "template/save/SaveManager.h"

// The first stage on a device, with no offer to get in the way and the rating prompt due after `rateAfter` seconds.
class PanelTest : public PlayTest {
protected:
    explicit PanelTest(int rateAfter = 99999) {
        settings.game.scene = "Stage1";
        PlaceFile("remote-config.json",
                  R"({"rw_order": "0,99999", "bundle_offr1": "0,99999", "inter_time": "99999", "rateus": ")" +
                      std::to_string(rateAfter) + R"(,99999"})");
    }

    SaveManager& Save() { return Find<SaveManager>(); }

    // How often the analytics got exactly this event.
    int Sent(const std::string& event) const {
        return static_cast<int>(
            std::ranges::count_if(log.lines, [&event](const std::string& line) { return line.starts_with(event + ":"); }));
    }
};
