/*
 * Connects the world and the shared services to the devices it is given. Frame hands this object
 * to the world and updates the sound afterwards. Losing focus and quitting both flush the
 * preferences.
 */
#include "engine/Application.h"

#include "engine/audio/AudioMixer.h"
#include "engine/canvas/Canvases.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/InputState.h"
#include "engine/physics/Physics.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/DisplayDevice.h"
#include "engine/system/Host.h"

namespace engine {

Application::Application(const ApplicationSettings& settings, const Devices& devices)
    : displays(devices.displays), world(settings.seed) {
    // Replaces the whole Host, so Resize has to follow: in the other order the screen size would
    // be reset.
    Shared<Host>() = {
        .clock = devices.clock, .device = devices.system, .dataFolder = settings.dataFolder, .editor = settings.editor};
    Resize(settings.screenSize);
    Shared<AudioMixer>().Connect(devices.audio);
    Shared<PreferenceStore>().Open(settings.dataFolder);
}

void Application::Frame(float realSeconds) {
    world.Frame(realSeconds, *this);
    Shared<AudioMixer>().Update(realSeconds);
}

void Application::SetFocus(bool focus) {
    // A repeated notice is dropped, so the world hears of real changes only.
    if (focus == focused) {
        return;
    }
    focused = focus;
    world.ChangeFocus(focus);
    if (!focus) {
        Shared<InputState>().CancelAll();
        // Mobile systems may end a program in the background without notice, so this can be the
        // last chance to write.
        Shared<PreferenceStore>().Flush();
    }
}

void Application::Resize(glm::ivec2 pixels) {
    // Neither side falls below 1: a minimised window of 0 by 0 becomes 1 by 1.
    Shared<Host>().screenSize = glm::max(pixels, 1);
}

bool Application::Quit() {
    focused = false;
    world.ChangeFocus(false);
    // Flushed after the world has heard of the lost focus, so that preferences set in response are
    // written too.
    return Shared<PreferenceStore>().Flush();
}

void Application::DrawTo(RenderDevice& renderer) {
    DrawDisplay(renderer, 0, Shared<Host>().screenSize);
}

void Application::ReadInput() {
    Shared<InputState>().BeginFrame();
    Canvases::DispatchPointers();
}

void Application::StepBodies() {
    Physics::Step();
}

void Application::Draw() {
    // Without display devices a frame draws nothing here; DrawTo still serves a caller that brings
    // its own renderer.
    if (!displays) {
        return;
    }
    const int count = Graphics::DisplaysInUse();
    displays->SetDisplayCount(count);
    for (int display = 0; display < count; ++display) {
        // A display that has no picture to offer is skipped for this frame, and the others are
        // still drawn.
        if (const auto size = displays->BeginPicture(display)) {
            DrawDisplay(displays->Renderer(), display, *size);
            displays->ShowPicture(display);
        }
    }
}

void Application::DrawDisplay(RenderDevice& renderer, int display, glm::ivec2 size) {
    // One canvas serves all displays in turn, so each must be drawn to the end before the next
    // begins.
    Canvases::Draw(canvas, display);
    Graphics::Draw(renderer, display, size.x, size.y, canvas);
}

}  // namespace engine
