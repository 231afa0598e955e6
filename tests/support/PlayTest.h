#pragma once

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "support/LogRecord.h"

// The real game, played as `playtest` plays it. It starts at the first `Play` or `Game`, so set `settings` and place
// files before that. A line that fails, or a callback that throws, fails the test.
class PlayTest : public testing::Test {
protected:
    using Remote = std::map<std::string, std::string>;

    PlayTest() { settings.game.dataFolder = folder.Path(); }

    void TearDown() override {
        if (driver) {
            driver->Crash();
            EXPECT_EQ(driver->CallbackFailures(), expectedFailures) << testing::PrintToString(log.errors);
        }
    }

    // Runs lines of a script, such as "wait 1\ntap Merge", and gives back what they printed.
    std::string Play(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream output;
        playtest::RunLines(Game(), script, output);
        return output.str();
    }

    playtest::Driver& Game() { return driver ? *driver : driver.emplace(settings); }

    // The first T of the live scene, active or not; throws when there is none. Do not keep it across a scene change.
    template <class T>
    T& Find() {
        Game();
        return *engine::FindFirst<T>(engine::Inactive::Include);
    }

    void PlaceFile(const std::filesystem::path& name, std::string_view content) const {
        std::ofstream(folder.Path() / name) << content;
    }

    // The remote values of the next start. Pop-ups that come with time are put off for good, unless they are given.
    void SetRemote(Remote values = {}) const {
        values.insert(
            {{"rw_order", "0,99999"}, {"bundle_offr1", "0,99999"}, {"inter_time", "99999"}, {"rateus", "99999,99999"}});
        std::vector<std::string> members;
        for (const auto& [key, value] : values) {
            members.push_back(fmt::format(R"("{}": "{}")", key, value));
        }
        PlaceFile("remote-config.json", fmt::format("{{{}}}", fmt::join(members, ", ")));
    }

    // How often exactly this analytics event was sent. Its line in the log ends in the play time.
    int Sent(std::string_view event) const {
        return static_cast<int>(std::ranges::count(
            log.lines, event, [](std::string_view line) { return line.substr(0, line.rfind(':')); }));
    }

    LogRecord log;
    int expectedFailures = 0;
    engine::TemporaryFolder folder;
    playtest::Settings settings;

private:
    std::optional<playtest::Driver> driver;
};
