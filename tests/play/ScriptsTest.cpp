// Every *.play file in this folder is a test.
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "playtest/Script.h"
#include "support/LogRecord.h"

namespace {

std::filesystem::path ScriptFolder() {
    return engine::AssetFolder().parent_path() / "play-scripts";
}

// A folder is listed in no particular order. The set sorts the names, so the tests keep their
// order from run to run.
std::set<std::string> ScriptNames() {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(ScriptFolder())) {
        if (file.path().extension() == ".play") {
            names.insert(file.path().stem());
        }
    }
    return names;
}

// GoogleTest takes only letters, digits and underscores in a name, so "first-day" becomes
// "first_day". Two scripts whose names differ only in such signs would clash.
std::string TestName(const testing::TestParamInfo<std::string>& script) {
    std::string name = script.param;
    std::ranges::replace_if(
        name, [](unsigned char letter) { return std::isalnum(letter) == 0; }, '_');
    return name;
}

class ScriptTest : public testing::TestWithParam<std::string> {};

TEST_P(ScriptTest, PlaysThrough) {
    const LogRecord log;
    std::ifstream script(ScriptFolder() / (GetParam() + ".play"));
    ASSERT_TRUE(script);
    std::ostringstream output;
    // A script fails by throwing. Its output so far and the logged errors are then shown with the
    // failure.
    EXPECT_NO_THROW(playtest::PlayScript({}, script, output)) << output.str() << testing::PrintToString(log.errors);
}

// The folder is read when the tests are registered, so a script added later needs no change here.
INSTANTIATE_TEST_SUITE_P(Play, ScriptTest, testing::ValuesIn(ScriptNames()), TestName);

}  // namespace
