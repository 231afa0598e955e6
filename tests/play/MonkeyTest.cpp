/*
 * Lets the monkey bot play the game and checks what it reports: that it gets through, that a run
 * can be repeated, that peak memory is measured and that a broken game is noticed. Most runs go
 * through the fixture's Play. The comparison of two runs builds its own from the settings, and the
 * faults are planted in a running game before the bot looks at it.
 */
#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/Time.h"
#include "offers/cycle/RewardedTimer.h"
#include "scenes/kit/Kit.h"
#include "support/PlayTest.h"
#include "template/audio/AudioManager.h"
#include "template/save/SaveManager.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class MonkeyTest : public PlayTest {
protected:
    MonkeyTest() { settings.fps = 30; }

    // Every pop-up comes within seconds, so that they get in each other's way.
    void HurryTheOffers() const {
        PlaceFile("remote-config.json",
                  R"({"rw_order": "7,2,6,0,4,1,7", "bundle_offr1": "0,1,2,3,4,5,6,7,8,11", "inter_time": "23",
                      "rateus": "30,50", "bonus_order": "3,0,1,2,25,17",
                      "constants1": "10,10,10", "constants2": "10,10,100"})");
    }
};

TEST_F(MonkeyTest, CannotBreakTheGameOnADevice) {
    HurryTheOffers();
    EXPECT_THAT(Play("bot monkey 400"), HasSubstr("Stage1"));
}

// Both runs start from the same settings with no data folder, so neither can find what the other
// saved. What is printed ahead of "saveBytes" is left out of the comparison, and if that word is
// missing, substr throws and the test fails.
TEST_F(MonkeyTest, PlaysTheSameWayWithTheSameSeed) {
    settings.game.editor = true;
    settings.game.dataFolder.clear();
    const auto play = [this] {
        std::istringstream script("bot monkey 120\nstate");
        std::ostringstream output;
        playtest::PlayScript(settings, script, output);
        return output.str().substr(output.str().find("saveBytes"));
    };
    EXPECT_EQ(play(), play());
}

// The first number in statm is the total size and the second the resident part, so the second read
// overwrites the first. Both count pages: 25600 pages of 4096 bytes give 100 MiB. If the file
// cannot be read, the result is 0.
std::size_t ResidentMiB() {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) >> 20U;
}

// Memory that is taken and given back between two of the monkey's readings still counts towards its peak.
TEST_F(MonkeyTest, ReportsTheHighestMemoryEvenBetweenReadings) {
    constexpr std::size_t kBurstMiB = 96;
    // The first check draws, and so brings up the graphics driver.
    Play("bot monkey 0");
    const std::size_t before = ResidentMiB();
    {
        const auto burst = std::make_unique_for_overwrite<char[]>(kBurstMiB << 20U);
        // Memory that is merely allocated is not resident. Writing to it brings in its pages, and
        // the read below keeps the writing from being optimised away.
        std::memset(burst.get(), 1, kBurstMiB << 20U);
        ASSERT_EQ(burst[(kBurstMiB << 20U) - 1], 1);
    }
    const auto report = nlohmann::json::parse(Play("bot monkey 0"));
    // Leaves 8 MiB of slack for what else the process gives back meanwhile. With 200 MiB before
    // the burst, the report must show at least 288.
    EXPECT_GE(report["residentMiB"].get<std::size_t>(), before + kBurstMiB - 8);
}

TEST_F(MonkeyTest, NoticesABrokenGame) {
    // Pairs a part of the expected complaint with the change that should cause it. The last one
    // lays a picture over the whole screen that swallows each tap.
    const std::pair<const char*, void (*)()> faults[] = {
        {"game time runs at", [] { Time::SetScale(0.5f); }},
        {"the sound is off", [] { Tolva::Template::AudioManager::Instance()->SetAdditionalMute(true); }},
        {"the offer clock stays stopped", [] { RewardedTimer::Instance()->showRewarded = false; }},
        {"and the save [5]", [] { SaveManager::Instance()->SetBallDataList({5}, 0); }},
        {"a dead end", [] { Kit::Picture(Kit::Screen("Trap", 200), {}, Place::Fill()).blocksPointer = true; }},
    };
    settings.game.scene = "Stage1";
    for (const auto& [complaint, breakIt] : faults) {
        Game();
        breakIt();
        EXPECT_THAT([this] { Play("bot monkey 0"); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
        // A new start for the next round, so that one fault is not reported in place of another.
        Game().Crash();
        Game().Start();
    }
}

}  // namespace
