/*
 * Checks what outlives a restart of the application, using a component that counts its losses of
 * focus in the preferences.
 */
#include "engine/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/system/System.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using ApplicationTest = EngineTest;

class FocusLossCounter : public Component {
public:
    void OnFocus(bool focused) override {
        if (!focused) {
            Preferences::SetInt("losses", Preferences::GetInt("losses") + 1);
        }
    }
};

TEST_F(ApplicationTest, QuittingSavesEvenWhenFocusWasAlreadyLost) {
    Add<FocusLossCounter>();
    Frame();
    App().SetFocus(false);
    // This repeated call is no new loss: the expected 2 is the loss above plus the one sent on
    // quitting.
    App().SetFocus(false);
    Restart();
    EXPECT_EQ(Preferences::GetInt("losses"), 2);
}

TEST_F(ApplicationTest, ARestartKeepsNothingButTheDataFolderAndTheClock) {
    const DateTime before = DateTime::Now();
    const Ref<Component> component = Add<FocusLossCounter>();
    // 24 differs from the 60 that a restart brings back, so a rate carried over would show.
    System::SetTargetFrameRate(24);
    Frame(0.25f);
    settings.editor = true;
    Restart();
    EXPECT_FALSE(component);
    EXPECT_EQ(System::TargetFrameRate(), 60);
    EXPECT_TRUE(System::IsEditor());
    EXPECT_EQ(DateTime::Now() - before, std::chrono::milliseconds(250));
}

}  // namespace
