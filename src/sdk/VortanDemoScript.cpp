/*
 * Draws four buttons on each update and turns clicks into calls to the Vortan SDK. A rewarded or
 * interstitial advertisement takes two steps: the click asks whether one is to be had, and only a
 * success leads on to the matching Show method. The banner buttons call the SDK directly and pass
 * no handlers.
 */
#include "sdk/VortanDemoScript.h"

#include "engine/canvas/DebugGui.h"
#include "engine/core/Log.h"
#include "engine/system/Screen.h"
#include "sdk/core/Vortan.h"

using namespace engine;
using Zelo::Vortan::Runtime::Core::Vortan;

namespace {

// The measures are shares of the screen.
bool Pressed(std::string_view label, float left, float top, float width) {
    // The size is read on each call, so the buttons follow a change of screen. At 1000 by 2000,
    // "Show Rewarded" starts at 100, 300 and measures 800 by 160, with a font size of 35.
    const Vector2 screen = Screen::Size();
    const bool pressed = DebugGui::Button({left * screen.x, top * screen.y, width * screen.x, 0.08f * screen.y}, label,
                                          {.background = {0, 0, 1, 1}, .fontSize = SaturateToInt(screen.x * 0.035f)});
    if (pressed) {
        Log::Info("Clicked \"{}\"", label);
    }
    return pressed;
}

}  // namespace

void VortanDemoScript::OnUpdate() {
    const Handler<const std::string&> onFail{this, &VortanDemoScript::OnUnavailable};
    if (Pressed("Show Rewarded", 0.1f, 0.15f, 0.8f)) {
        Vortan::Instance()->MEDIATION_HasRewarded({this, &VortanDemoScript::ShowRewarded}, onFail);
    }
    if (Pressed("Show Interstitial", 0.1f, 0.25f, 0.8f)) {
        Vortan::Instance()->MEDIATION_HasInterstitial({this, &VortanDemoScript::ShowInterstitial}, onFail);
    }
    if (Pressed("Load Banner", 0.1f, 0.35f, 0.35f)) {
        Vortan::Instance()->MEDIATION_ShowBanner();
    }
    if (Pressed("Destroy Banner", 0.55f, 0.35f, 0.35f)) {
        Vortan::Instance()->MEDIATION_DestroyBanner();
    }
}

void VortanDemoScript::ShowRewarded() {
    Vortan::Instance()->MEDIATION_ShowRewarded({this, &VortanDemoScript::OnShown},
                                               {this, &VortanDemoScript::OnUnavailable});
}

void VortanDemoScript::ShowInterstitial() {
    Vortan::Instance()->MEDIATION_ShowInterstitial({this, &VortanDemoScript::OnShown},
                                                   {this, &VortanDemoScript::OnUnavailable});
}

// Ends the chain for both formats. In the editor it is reached within the click itself, because
// both requests succeed at once.
void VortanDemoScript::OnShown() {
    Log::Info("The advertisement was available");
}

void VortanDemoScript::OnUnavailable(const std::string& reason) {
    Log::Info("The advertisement is not available: {}", reason);
}
