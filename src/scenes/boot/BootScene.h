#pragma once

// The title, the local services and the SDK's start-up, which ends by loading the next scene.
void BuildBootScene();

// For a start that skips the boot scene: the same services and SDK, with nobody asked for consent and so none given.
void StartSdkWithoutConsent();
