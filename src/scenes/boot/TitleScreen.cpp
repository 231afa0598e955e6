/*
 * Draws the title picture, a sky with an emblem of balls and the game's name, and reuses it as the
 * background of the loading scene, which adds a progress bar and the manager that drives it.
 */
#include "scenes/boot/TitleScreen.h"

#include <cmath>

#include "scenes/kit/Kit.h"
#include "template/flow/StartSceneManager.h"

using namespace engine;

namespace {

constexpr std::array kBallColors{Theme::kCoral, Color::Hex(0xFF9A2E), Theme::kGold,
                                 Theme::kLime,  Color::Hex(0x2EC9F0), Color::Hex(0xB06CFF)};

Sprite Sky() {
    return Sprite::Picture("title sky", 32, [](Vector2 point) {
        // The height runs from -1 to 1, which this maps to the 0 to 1 that Lerp expects.
        return Lerp(Color::Hex(0x3FA9DC), Color::Hex(0x3340B8), (point.y + 1) / 2);
    });
}

// The five-petalled figure that the balls draw on a full board.
void BuildEmblem(SceneObject& screen) {
    constexpr int kPetals = 5;
    constexpr int kBalls = 55;
    SceneObject& emblem = Kit::Group(screen, "Emblem", Place::Center(0, 260, 800, 800));
    Kit::Picture(emblem, Art::Glow(), Place::Fill(-120), kWhite.WithAlpha(0.4f));
    for (int index = 0; index < kBalls; ++index) {
        // The balls follow the rose curve r = cos(5 * angle), which closes within half a turn as 5
        // is odd. Starting at -18 degrees, where r is 0, gives each petal 11 balls in a row. Ball
        // 5 has angle 0 and reach 1, so it is the tip of the first petal.
        const float angle = kPi * (static_cast<float>(index) + 0.5f) / kBalls - kPi / (2 * kPetals);
        const float reach = std::cos(kPetals * angle);
        // A negative reach puts the ball on the opposite side, so the size uses its absolute
        // value: 30 at the centre, 66 at a tip.
        const float size = 30 + 36 * std::abs(reach);
        // Integer division gives each petal one colour: balls 0 to 10 get colour 0, 11 to 21
        // colour 1.
        Kit::Picture(emblem, Art::Ball(kBallColors.at(index * kPetals / kBalls)),
                     Place::Center(380 * reach * std::sin(angle), 380 * reach * std::cos(angle), size, size));
    }
    Kit::Picture(emblem, Art::Coin(), Place::Center(0, 0, 250, 250));
}

}  // namespace

SceneObject& BuildTitleScreen() {
    SceneObject& screen = Kit::Screen("Title");
    Kit::Picture(screen, Sky(), Place::Fill(-60));
    BuildEmblem(screen);
    Kit::Label(screen, "Coil & Coin", Place::Center(0, -290, 960, 220),
               {.size = 168, .color = kWhite, .outlined = true});
    return screen;
}

void BuildLoadingScene() {
    SceneObject& screen = BuildTitleScreen();
    auto& manager = SceneObject::Create("StartSceneManager").AddComponent<StartSceneManager>();
    manager.progressSlider = Kit::ProgressBar(screen, "LoadingBar", Place::Center(0, -520, 700, 60));
    // The services have started by now, which is half of the wait.
    manager.progressSlider->SetValue(0.5f);
    Kit::Label(screen, "Loading", Place::Center(0, -600, 700, 60), {.color = kWhite, .outlined = true});
}
