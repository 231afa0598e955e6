#pragma once

#include <fstream>
#include <optional>
#include <sstream>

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

    LogRecord log;
    int expectedFailures = 0;
    engine::TemporaryFolder folder;
    playtest::Settings settings;

private:
    std::optional<playtest::Driver> driver;
};
