/*
 * Builds the controls that a player presses or reads: buttons, sliders, bars, toggles and tabs.
 * They combine the kit's plain images and labels with engine components, and pressable ones pass
 * through one helper that sets their reach and click sound. Sizes of inner parts are worked out
 * from the height of the outer one, so that must be placed first. Slider parts are attached to a
 * shorter inner run, which keeps round ends inside the track.
 */
#include "scenes/common/SoundBank.h"
#include "scenes/kit/Kit.h"
#include "template/audio/AudioManager.h"

using namespace engine;

namespace Kit {
namespace {

// Larger than any control, which makes its ends half circles.
constexpr float kPill = 1000;

void PlayClick() {
    // A scene may have no audio manager, in which case the press is simply silent.
    if (const Ref<AudioManager> audio = AudioManager::Instance()) {
        audio->PlaySound(SoundBank::kButtonClick, true);
    }
}

float HeightOf(const Image& image) {
    return image.GetRect().Size().y;
}

Image& Track(Parent parent, std::string name, const Placement& place, Color color) {
    Image& track = Well(parent, std::move(name), place, color);
    track.sprite = Art::Rounded(kPill);
    return track;
}

// Starts as a dot rather than a sliver, so that it never pokes out of the track's round end.
void AddFill(engine::Slider& slider, Image& track, Color color, float inset) {
    // In a track 40 high with an inset of 5, the fill is 30 thick and its run starts 5 + 15 = 20
    // in from each end. The fill's half thickness takes up the other 15, so the gap is 5 all
    // round.
    const float thickness = HeightOf(track) - 2 * inset;
    SceneObject& run = Group(track, "Run", Place::Fill(inset + thickness / 2, inset, inset + thickness / 2, inset));
    Image& fill = Picture(run, Sprite::Box({.radius = kPill, .color = color, .sheen = 0.4f}),
                          {{0, 0}, {0, 1}, {0, 0}, {thickness, 0}});
    // At zero the fill would still show as a dot, so it stays off until the value rises above
    // zero.
    fill.SetEnabled(false);
    slider.fill = fill.GetRect();
    slider.ValueChanged.Add({fill, [&fill](float value) { fill.SetEnabled(value > 0); }});
}

void AddKnob(engine::Slider& slider, float margin, float size) {
    const Sprite knob = Sprite::Box({.radius = kPill,
                                     .color = kWhite,
                                     .lip = 6,
                                     .lipColor = Color::Hex(0xBFC5E6),
                                     .shadow = 8,
                                     .shadowColor = Theme::kInk.WithAlpha(0.4f)});
    SceneObject& run = Group(slider, "KnobRun", Place::Fill(margin, 0, margin, 0));
    // The extra 6 in height makes room for the lip, so the face above it stays round.
    slider.handle = Picture(run, knob, Place::At({0, 0.5f}, 0, 0, size, size + 6)).GetRect();
}

// Keeps the tabs' parts together so that one choice can restyle them all. A tab's page may be
// null.
class TabBar final : public Component {
public:
    struct Tab {
        Ref<Image> face;
        Ref<Text> label;
        Ref<SceneObject> page;
    };

    std::vector<Tab> tabs;

    // Sets every tab rather than just the old and new one, so it needs no memory of the last
    // choice and also serves for the first.
    void Select(std::size_t chosen) const {
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            const Tone tone = i == chosen ? Tone::Blue : Tone::Mist;
            tabs[i].face->sprite = Art::Slab(tone);
            tabs[i].label->color = Art::InkOn(tone);
            // A label made with white ink carries a shadow, which would smudge the dark ink of an
            // unchosen tab.
            tabs[i].label->shadowColor = kTransparent;
            if (tabs[i].page) {
                tabs[i].page->SetActive(i == chosen);
            }
        }
    }
};

}  // namespace

engine::Button& MakePressable(Parent object) {
    auto& button = object.object.AddComponent<engine::Button>();
    // Small controls still answer to a finger-sized area around them.
    button.minimumReach = Theme::kTouchSize;
    button.Clicked.Add({button, [] { PlayClick(); }});
    return button;
}

ButtonParts Button(Parent parent, std::string name, std::string_view label, const Placement& place,
                   const ButtonStyle& style) {
    Image& face = Well(parent, std::move(name), place, kWhite);
    face.sprite = Art::Slab(style.tone);
    const Color ink = Art::InkOn(style.tone);
    engine::Button& button = MakePressable(face);
    // White ink stays readable on the grey slab. Dark ink would not suit it, so pale buttons keep
    // their face and are tinted instead.
    if (ink == kWhite) {
        face.disabledSprite = Art::Slab(Tone::Grey);
    } else {
        button.disabledTint = Color::Hex(0xC4C7D8);
    }
    // An icon alone gets narrow margins. The bottom margin adds the lip's height, which centres
    // the content on the raised face rather than on the whole button.
    const float side = label.empty() ? 8 : 20;
    Text& text = Label(face, label, Place::Fill(side, 4, side, 4 + Theme::kLip),
                       {.size = style.textSize, .color = ink, .icon = style.icon});
    return {face.GetObject(), button, face, text};
}

ButtonParts IconButton(Parent parent, std::string name, std::string icon, const Placement& place, Tone tone) {
    const ButtonParts parts =
        Button(parent, std::move(name), "", place, {.tone = tone, .icon = Sprite::Icon(std::move(icon))});
    // The size follows the placed height: a button 96 high gets an icon of 48. The parts are
    // references, so this changes the label itself.
    parts.label.style.size = HeightOf(parts.face) / 2;
    return parts;
}

ButtonParts LinkButton(Parent parent, std::string name, std::string_view label, const Placement& place) {
    // The transparent face shows nothing but gives the button its area.
    Image& face = Well(parent, std::move(name), place, kTransparent);
    Text& text = Label(face, label, Place::Fill(), {.color = Theme::kSoftInk, .icon = Sprite::Icon("close")});
    return {face.GetObject(), MakePressable(face), face, text};
}

engine::Slider& ProgressBar(Parent parent, std::string name, const Placement& place, Color fill, Color track) {
    Image& groove = Track(parent, std::move(name), place, track);
    auto& bar = groove.GetObject().AddComponent<engine::Slider>();
    // For display only: the value is set from code, not by dragging.
    bar.interactable = false;
    AddFill(bar, groove, fill, HeightOf(groove) / 8);
    return bar;
}

Image& ProgressRing(Parent parent, const Placement& place, Color color) {
    Image& ring = Picture(parent, Sprite::Ring(0.18f), place, color);
    ring.fillMethod = FillMethod::Radial;
    return ring;
}

engine::Slider& Slider(Parent parent, std::string name, const Placement& place) {
    constexpr float kKnob = 76;
    constexpr float kThickness = 32;
    auto& slider = Group(parent, std::move(name), place).AddComponent<engine::Slider>();
    slider.minimumReach = Theme::kTouchSize;
    // The track is 44 narrower than the control, so it starts 22 in. The fill's run begins another
    // 16 in, at 38, just where the knob's centre starts, so the fill always ends under the knob.
    const Placement across{{0, 0.5f}, {1, 0.5f}, {0, 0}, {kThickness - kKnob, kThickness}};
    AddFill(slider, Track(slider, "Track", across, Theme::kTrack), Theme::kBlue, 0);
    AddKnob(slider, kKnob / 2, kKnob);
    return slider;
}

ToggleParts Toggle(Parent parent, std::string name, const Placement& place) {
    constexpr Color kOff = Color::Hex(0xA9AECB);
    constexpr Color kOn = Color::Hex(0x1FAE58);
    Image& track = Track(parent, std::move(name), place, kOff);
    auto& slider = Group(track, "Switch").AddComponent<engine::Slider>();
    // The slider only shows the state, while the track around it takes the press. The colour
    // follows the value, so a knob halfway across gives a colour halfway between.
    slider.interactable = false;
    slider.ValueChanged.Add({track, [&track, kOff, kOn](float value) { track.color = Lerp(kOff, kOn, value); }});
    // A track 80 high gets a knob 58 wide whose centre stops 40 from the ends, which leaves a gap
    // of 11.
    AddKnob(slider, HeightOf(track) / 2, HeightOf(track) - 22);
    return {MakePressable(track), slider};
}

std::vector<ButtonParts> Tabs(Parent parent, const std::vector<std::string>& labels, const Placement& place,
                              const std::vector<SceneObject*>& pages) {
    auto& bar = Group(parent, "Tabs", place).AddComponent<TabBar>();
    std::vector<ButtonParts> buttons;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Placement column = Place::Column(static_cast<int>(i), static_cast<int>(labels.size()), 16);
        const ButtonParts tab = Button(bar, labels[i] + "Tab", labels[i], column, {.textSize = Theme::kBodyText});
        // The index is captured by value, as the loop variable is gone by the time of a press.
        tab.button.Clicked.Add({bar, [&bar, i] { bar.Select(i); }});
        // With fewer pages than labels, the remaining tabs change only their looks.
        bar.tabs.push_back({tab.face, tab.label, i < pages.size() ? pages[i] : nullptr});
        buttons.push_back(tab);
    }
    // Runs once all tabs are in, so the first page is shown and the others are hidden from the
    // start.
    bar.Select(0);
    return buttons;
}

}  // namespace Kit
