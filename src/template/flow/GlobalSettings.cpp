/*
 * Reads go to the preference store each time, so no copy can fall out of step. The frame setters
 * compare with the stored value first, then store and apply a different one.
 */
#include "template/flow/GlobalSettings.h"

#include "engine/storage/Preferences.h"
#include "engine/system/System.h"

using namespace engine;

namespace GlobalSettings {
namespace {

constexpr std::string_view kFrameRateKey = "TargetFPS";
constexpr std::string_view kVSyncKey = "vSync";
constexpr std::string_view kDeveloperKey = "DevMode";
constexpr int kDefaultFrameRate = 60;

}  // namespace

int TargetFPS() {
    return Preferences::GetInt(kFrameRateKey, kDefaultFrameRate);
}

void SetTargetFPS(int framesPerSecond) {
    // With nothing stored, TargetFPS gives 60, so setting 60 neither stores nor applies anything.
    if (framesPerSecond != TargetFPS()) {
        Preferences::SetInt(kFrameRateKey, framesPerSecond);
        System::SetTargetFrameRate(framesPerSecond);
    }
}

int vSync() {
    return Preferences::GetInt(kVSyncKey);
}

void SetVSync(int count) {
    if (count != vSync()) {
        Preferences::SetInt(kVSyncKey, count);
        System::SetVSyncCount(count);
    }
}

bool DevelopmentMode() {
    // Exactly 1 means on; any other number reads as off.
    return Preferences::GetInt(kDeveloperKey) == 1;
}

void SetDevelopmentMode(bool on) {
    Preferences::SetInt(kDeveloperKey, on ? 1 : 0);
}

}  // namespace GlobalSettings
