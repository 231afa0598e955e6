// The application, and the machine that it runs on, as the game sees them.
#pragma once

#include <filesystem>
#include <string>

#include "engine/system/SystemDevice.h"

namespace engine::System {

std::string Version();
// The name that a store knows the application by.
std::string Identifier();
// In the editor no outside service is called. The opposite is "on a device".
bool IsEditor();
// Exists and can be written to.
const std::filesystem::path& DataFolder();

// Frames a second. Zero or less leaves the pace to the application.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
// Refreshes of the display to a frame; 0 does not wait for the display.
int VSyncCount();
void SetVSyncCount(int count);

// Hands the link to the machine's handler for it. No shell ever sees it.
void OpenLink(const std::string& link);
// Does nothing where there is nothing to shake.
void Vibrate(Haptic strength);
bool IsNetworkReachable();

}  // namespace engine::System
