/*
 * Builds a sheet with two round colour pickers, a gradient bar and a set of fading samples. The
 * wheels and the bar's strip are textures painted here from colour functions, so no image files
 * are needed for them. The bar's picker is handed on to the samples, which read its colour on each
 * click; the bar must therefore be built before them. The caller gets the sheet's root and shows
 * it, while the close button hides it again.
 */
#include "scenes/workbench/ColorExhibit.h"

#include "engine/graphics/Texture.h"
#include "library/color/CircularColorPicker.h"
#include "library/color/Colors.h"
#include "library/color/HorizontalColorPicker.h"
#include "library/routines/Fade.h"
#include "scenes/kit/Kit.h"

using namespace engine;
using namespace Tolva::Helpers;
using namespace Tolva::Packages;

namespace {

constexpr float kWheelSize = 380;
// The side of a wheel's texture in pixels, and also the length of the gradient strip.
constexpr int kWheelPixels = 256;

// Fades its samples out on one click and back in on the next, in the colour that the picker then shows.
class FadeSamples final : public Component {
public:
    Ref<Image> image;
    Ref<Text> text;
    Ref<CanvasGroup> group;
    Ref<HorizontalColorPicker> picker;

    void Toggle() {
        constexpr float kSeconds = 0.6f;
        faded = !faded;
        // Faded out means 0.1 rather than 0, so the samples can still be made out.
        const float alpha = faded ? 0.1f : 1;
        // A click during a fade would otherwise leave the old routines running, and two routines
        // would write opposite alphas to the same sample.
        StopAllRoutines();
        // The picked colour is read once, at the click. Moving the bar's knob later shows up with
        // the next click, and the text keeps its own ink colour throughout.
        StartRoutine(Fade::FadeImage(image, kSeconds, picker->GetPickedColor().WithAlpha(alpha)));
        StartRoutine(Fade::FadeText(text, kSeconds, Theme::kInk.WithAlpha(alpha)));
        StartRoutine(Fade::FadeCanvasGroup(group, kSeconds, alpha));
    }

private:
    bool faded = false;
};

// The named colours as twelve slices of a cake.
Color SliceAt(Vector2 point) {
    constexpr std::array kSlices{Colors::Crimson,     Colors::Tomato,         Colors::Orange,    Colors::Gold,
                                 Colors::YellowGreen, Colors::MediumSeaGreen, Colors::Turquoise, Colors::DeepSkyBlue,
                                 Colors::RoyalBlue,   Colors::BlueViolet,     Colors::Orchid,    Colors::HotPink};
    // The angle as a part of a full turn. atan2 gives half a turn either way, and fract wraps the
    // negative half round: the point (0, -1) gives -0.25, which becomes 0.75 and picks slice 9,
    // BlueViolet.
    const float turn = glm::fract(std::atan2(point.y, point.x) / (2 * kPi));
    // For a tiny negative angle fract can round up to exactly 1, which would give index 12. The
    // remainder brings that back to slice 0.
    return kSlices.at(SaturateToInt(turn * kSlices.size()) % kSlices.size());
}

Sprite Disc(Color (*colorAt)(Vector2)) {
    return Sprite::FromTexture(Texture::Paint(kWheelPixels, kWheelPixels, [colorAt](Vector2 uv) {
        // Moves the texture's 0 to 1 range to -1 to 1, with the centre of the disc at zero.
        const Vector2 point = uv * 2.0f - 1.0f;
        // Softens the rim over one pixel. The bracket times half the width is the distance to the
        // rim in pixels, so the alpha is 0.5 on the rim, 1 from half a pixel inside and 0 from
        // half a pixel outside.
        return colorAt(point).WithAlpha(Clamp01((1 - glm::length(point)) * kWheelPixels / 2 + 0.5f));
    }));
}

// A white knob whose middle shows a colour.
Image& AddSwatch(Kit::Parent knob) {
    Kit::Picture(knob, Sprite::Box({.radius = 100, .shadow = 12}), Place::Fill());
    // The inner circle is returned so that the picker tints it and leaves the white ring alone.
    return Kit::Picture(knob, Sprite::Circle(), Place::Fill(10));
}

// For ColorFromPosition the face has to be painted with the picker's own ColorAt, or the swatch
// would not match the spot under the cursor. ColorFromTexture can take a face with other colours,
// such as the slices.
void AddWheel(Image& well, const char* title, Sprite face, CircularColorPickerMode mode) {
    Kit::Label(well, title, Place::TopBand(20, 56));
    SceneObject& wheel = Kit::Picture(well, std::move(face), Place::Bottom(0, 44, kWheelSize, kWheelSize)).GetObject();
    wheel.name = "Wheel";
    // Starts off the centre but on the disc: (70, 90) is about 114 from the middle, and the
    // wheel's radius is 190.
    SceneObject& cursor = Kit::Group(wheel, "Cursor", Place::Center(70, 90, 76, 76));
    auto& picker = wheel.AddComponent<CircularColorPicker>();
    picker.mode = mode;
    picker._cursor = RectTransform::Of(cursor);
    picker._colorPicked = AddSwatch(cursor);
}

HorizontalColorPicker& AddBar(Image& well) {
    const Gradient gradient{{0, Colors::Crimson},
                            {0.25f, Colors::Gold},
                            {0.5f, Colors::MediumSeaGreen},
                            {0.75f, Colors::DeepSkyBlue},
                            {1, Colors::BlueViolet}};
    Kit::Label(well, "Along a gradient", Place::TopBand(20, 56));
    SceneObject& bar = Kit::Group(well, "ColourBar", Place::BottomBand(16, Theme::kTouchSize, 72));
    const auto strip = Texture::Paint(kWheelPixels, 1, [&gradient](Vector2 uv) { return gradient.Evaluate(uv.x); });
    // These circles round off the strip in the colours of its two ends. Each is 44 wide and
    // shifted by 22, so its centre lies on the bar's end; the strip then covers the inner half.
    Kit::Picture(bar, Sprite::Circle(), Place::Left(-22, 0, 44, 44), gradient.Evaluate(0));
    Kit::Picture(bar, Sprite::Circle(), Place::Right(-22, 0, 44, 44), gradient.Evaluate(1));
    Kit::Picture(bar, Sprite::FromTexture(strip), Place::Fill(0, 42, 0, 42));
    SceneObject& knob = Kit::Group(bar, "Knob", Place::Center(0, 0, 92, 92));

    auto& slider = bar.AddComponent<Slider>();
    slider.handle = RectTransform::Of(knob);
    // Begins between two stops: 0.7 is four fifths of the way from the green at 0.5 to the blue at
    // 0.75.
    slider.SetValue(0.7f);
    auto& picker = bar.AddComponent<HorizontalColorPicker>();
    // The same gradient that painted the strip, so the swatch agrees with the colour under the
    // knob.
    picker._barGradient = gradient;
    picker._handle = AddSwatch(knob);
    return picker;
}

void AddFades(Image& well, HorizontalColorPicker& picker) {
    auto& samples = well.GetObject().AddComponent<FadeSamples>();
    samples.picker = picker;
    samples.image = Kit::Icon(well, "favorite", Place::Top(-280, 32, 150, 150), Theme::kCoral);
    samples.text = Kit::Label(well, "Text", Place::Top(0, 32, 260, 150), {.size = Theme::kHugeText});
    SceneObject& group = Kit::Group(well, "Group", Place::Top(280, 32, 200, 150));
    Kit::Picture(group, Art::Coin(), Place::Left(0, 0, 130, 130));
    Kit::Picture(group, Art::Ticket(), Place::Right(0, -10, 130, 130));
    // The group fades the coin and the ticket with a single alpha, without touching either
    // picture.
    samples.group = group.AddComponent<CanvasGroup>();
    Kit::Button(well, "Fade", "FADE", Place::Bottom(0, 32, 480, 140), {Tone::Blue, Sprite::Icon("gradient")})
        .button.Clicked.Add({samples, &FadeSamples::Toggle});
}

}  // namespace

SceneObject& BuildColorExhibit(SceneObject& screen) {
    const auto sheet = Kit::Sheet(screen, "Colours", "COLOURS", Tone::Blue, 1436);
    // The lambda binds the root itself, because `sheet` is a local that is gone by the time of a
    // click.
    sheet.close.Clicked.Add({sheet.root, [&root = sheet.root] { root.SetActive(false); }});

    // The bands below are stacked by hand with gaps of 24: the wheels take 0 to 530, the gradient
    // 554 to 784 and the fades 808 to 1198. A change to one height means moving the bands after
    // it.
    SceneObject& wheels = Kit::Group(sheet.body, "Wheels", Place::TopBand(0, 530));
    AddWheel(Kit::Well(wheels, "ByPosition", Place::Column(0, 2, Theme::kGap)), "By position",
             Disc(CircularColorPicker::ColorAt), CircularColorPickerMode::ColorFromPosition);
    AddWheel(Kit::Well(wheels, "ByTexture", Place::Column(1, 2, Theme::kGap)), "By texture", Disc(SliceAt),
             CircularColorPickerMode::ColorFromTexture);
    HorizontalColorPicker& bar = AddBar(Kit::Well(sheet.body, "Gradient", Place::TopBand(554, 230)));
    AddFades(Kit::Well(sheet.body, "Fades", Place::TopBand(808, 390)), bar);
    return sheet.root;
}
