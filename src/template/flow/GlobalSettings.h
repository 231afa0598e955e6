// The frame settings and developer mode, as the preference store holds them.
#pragma once

namespace GlobalSettings {

// A new value is stored and applied; the present one changes nothing.
int TargetFPS();
void SetTargetFPS(int framesPerSecond);
int vSync();
void SetVSync(int count);

bool DevelopmentMode();
void SetDevelopmentMode(bool on);

}  // namespace GlobalSettings
