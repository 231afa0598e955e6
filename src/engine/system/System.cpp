/*
 * Answers from the shared host: settings are its plain fields, while links, vibration and the
 * network go to its device.
 */
#include "engine/system/System.h"

#include "engine/core/Shared.h"
#include "engine/system/Host.h"

namespace engine::System {

std::string Version() {
    return APPLICATION_VERSION;
}

std::string Identifier() {
    return "games.tolva.coilandcoin";
}

bool IsEditor() {
    return Shared<Host>().editor;
}

// The reference is to the host's own path, so it shows later changes; copy it to keep the present
// one.
const std::filesystem::path& DataFolder() {
    return Shared<Host>().dataFolder;
}

int TargetFrameRate() {
    return Shared<Host>().targetFrameRate;
}

// Stored without a check, since zero and negative rates have a meaning too.
void SetTargetFrameRate(int framesPerSecond) {
    Shared<Host>().targetFrameRate = framesPerSecond;
}

int VSyncCount() {
    return Shared<Host>().vSyncCount;
}

void SetVSyncCount(int count) {
    Shared<Host>().vSyncCount = count;
}

void OpenLink(const std::string& link) {
    Shared<Host>().device->OpenLink(link);
}

void Vibrate(Haptic strength) {
    Shared<Host>().device->Vibrate(strength);
}

bool IsNetworkReachable() {
    return Shared<Host>().device->IsNetworkReachable();
}

}  // namespace engine::System
