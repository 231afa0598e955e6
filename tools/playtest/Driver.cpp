#include "playtest/Driver.h"

#include <fmt/format.h>
#include <stb_image_write.h>

#include "app/Game.h"
#include "engine/canvas/Canvases.h"
#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/input/InputState.h"
#include "platform/sdl/Offscreen.h"

using namespace engine;

namespace playtest {
namespace {

constexpr int kFinger = 0;

// Shared state outlasts the scene, so this also counts the callbacks that throw while the game ends.
struct FailureTally {
    int& total;
    ~FailureTally() { total += CallbackFailureCount(); }
};

bool IsNamed(const SceneObject& object, std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) {
        return object.name == name;
    }
    Ref<SceneObject> above = object.name == name.substr(slash + 1) ? object.Parent() : nullptr;
    while (above && !IsNamed(*above, name.substr(0, slash))) {
        above = above->Parent();
    }
    return static_cast<bool>(above);
}

// The frontmost of that name, and one that answers before one that does not.
std::optional<ReachableControl> FindControl(std::string_view name) {
    std::optional<ReachableControl> found;
    for (const ReachableControl& control : Canvases::ReachableControls()) {
        if (IsNamed(*control.object, name) && (control.interactable || !found || !found->interactable)) {
            found = control;
        }
    }
    return found;
}

std::string_view WhyOutOfReach(std::string_view name) {
    std::string_view reason = "does not exist";
    for (const Ref<Component>& component : FindAll<Component>(Inactive::Include)) {
        if (IsNamed(component->GetObject(), name)) {
            if (component->GetObject().IsActiveInHierarchy()) {
                return "is covered, out of sight or no control";
            }
            reason = "is hidden";
        }
    }
    return reason;
}

}  // namespace

Driver::Driver(Settings chosen) : settings(std::move(chosen)) {
    if (settings.game.dataFolder.empty()) {
        settings.game.dataFolder = scratch.Path();
    }
    system->online = settings.game.network.value_or(true);
    Start();
}

Driver::~Driver() = default;

void Driver::Step(int frames) {
    const double step = 1.0 / settings.fps;
    for (int frame = 0; frame < frames; ++frame) {
        clock->Advance(std::chrono::duration<double>(step));
        App().Frame(static_cast<float>(step));
        ++framesPlayed;
    }
}

void Driver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

void Driver::Tap(std::string_view name) {
    const auto control = FindControl(name);
    if (!control || !control->interactable) {
        throw std::runtime_error(fmt::format("{} {}", name, control ? "is not interactable" : WhyOutOfReach(name)));
    }
    TapAt(control->point);
}

bool Driver::CanTap(std::string_view name) const {
    const auto control = FindControl(name);
    return control && control->interactable;
}

void Driver::TapAt(Vector2 pixel) {
    Drag(pixel, pixel, 0);
}

void Driver::Drag(Vector2 from, Vector2 to, double seconds) {
    auto& input = Shared<InputState>();
    input.Press(kFinger, from);
    Step();
    const int moves = std::max(FramesIn(seconds), from == to ? 0 : 1);
    for (int move = 1; move <= moves; ++move) {
        input.Move(kFinger, Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
        Step();
    }
    input.Release(kFinger, to);
    Step();
}

void Driver::PressKey(Key key, double seconds) {
    Shared<InputState>().SetKey(key, true);
    Step(std::max(FramesIn(seconds), 1));
    Shared<InputState>().SetKey(key, false);
    Step();
}

bool Driver::Shows(std::string_view text) const {
    return std::ranges::any_of(Canvases::VisibleTexts(),
                               [text](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

// A window waits for each picture when it shows it. Without one, a software driver would go on queueing pictures,
// and hold far more memory than any device does.
void Driver::Draw() {
    App().DrawTo(Renderer());
    Renderer().Finish();
}

void Driver::SaveScreenshot(const std::filesystem::path& file) {
    Draw();
    const Texture picture = Renderer().ReadPixels();
    std::vector<std::uint8_t> bytes;
    for (int y = picture.Height() - 1; y >= 0; --y) {
        for (const Pixel pixel : picture.Pixels().subspan(y * picture.Width(), picture.Width())) {
            bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b});
        }
    }
    if (stbi_write_png(file.c_str(), picture.Width(), picture.Height(), 3, bytes.data(), 0) == 0) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

void Driver::Quit() {
    const bool saved = App().Quit();
    application.reset();
    if (!saved) {
        throw std::runtime_error("the game could not be saved");
    }
}

void Driver::Crash() {
    application.reset();
}

void Driver::Start() {
    application = app::StartGame(settings.game, {.clock = clock, .system = system}, settings.seed + starts++);
    // Made before the tally, so that it is still there when the tally ends.
    CallbackFailureCount();
    Provide(std::make_unique<FailureTally>(earlierFailures));
    Step();
}

void Driver::Restart(double hoursAway) {
    Quit();
    clock->Advance(std::chrono::duration<double, std::ratio<3600>>(hoursAway));
    Start();
}

int Driver::CallbackFailures() const {
    return earlierFailures + (application ? CallbackFailureCount() : 0);
}

Application& Driver::App() {
    if (!application) {
        throw std::logic_error("the game is not running");
    }
    return *application;
}

platform::GlRenderer& Driver::Renderer() {
    if (!offscreen) {
        offscreen = std::make_unique<platform::Offscreen>();
    }
    return offscreen->Renderer();
}

int Driver::FramesIn(double seconds) const {
    return SaturateToInt(std::round(seconds * settings.fps));
}

}  // namespace playtest

// A graphics driver holds its caches in its own globals. Were it unloaded, the leak sanitizer would find nothing that
// points at them and report them as leaks, so in the tools and the tests no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
