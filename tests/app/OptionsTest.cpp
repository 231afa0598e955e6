/*
 * Checks how command line words become options, which words are refused, and how the default save
 * folder follows from the environment.
 */
#include <gmock/gmock.h>

#include "app/Options.h"
#include "support/ScopedVariable.h"

using namespace testing;

namespace {

app::Options Read(std::vector<const char*> words) {
    // By convention the first argument is the program's name, so the options come after it.
    words.insert(words.begin(), "coil-and-coin");
    return app::ReadOptions(static_cast<int>(words.size()), words.data()).value();
}

TEST(OptionsTest, EveryOptionIsRead) {
    // Values are given both after a space and after an equals sign.
    const auto options =
        Read({"--data-dir", "my saves", "--editor", "--size=450x1050", "--scene", "Yard", "--network", "off"});
    EXPECT_EQ(options.dataFolder, "my saves");
    EXPECT_TRUE(options.editor);
    EXPECT_EQ(options.size, glm::ivec2(450, 1050));
    EXPECT_EQ(options.scene, "Yard");
    EXPECT_EQ(options.network, false);
    // An empty optional sets `auto` apart from a plain on or off.
    EXPECT_EQ(Read({"--network", "auto"}).network, std::nullopt);
}

TEST(OptionsTest, ABadOptionGetsOneLineThatNamesIt) {
    // In turn: one side missing, a side of zero, a side too many, no value, an unknown word, an
    // empty folder and an unknown option.
    const std::vector<const char*> cases[] = {{"--size", "540"}, {"--size", "0x960"},    {"--size", "540x960x2"},
                                              {"--size"},        {"--network", "maybe"}, {"--data-dir", ""},
                                              {"--fast"}};
    for (const auto& words : cases) {
        EXPECT_THAT([&] { Read(words); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(words[0]), Not(HasSubstr("\n")))));
    }
}

TEST(OptionsTest, TheSaveGoesToTheUsersDataFolder) {
    const ScopedVariable home("HOME", "/home/ada");
    const ScopedVariable absolute("XDG_DATA_HOME", "/data");
    EXPECT_EQ(app::DefaultDataFolder(), "/data/coil-and-coin");
    // The XDG standard has relative paths ignored, so the folder is built from the home folder.
    const ScopedVariable relative("XDG_DATA_HOME", "data");
    EXPECT_EQ(app::DefaultDataFolder(), "/home/ada/.local/share/coil-and-coin");
    // The relative path is still set here, so without a home there is nothing to fall back on.
    const ScopedVariable homeless("HOME", nullptr);
    EXPECT_THROW(app::DefaultDataFolder(), std::runtime_error);
}

}  // namespace
