/*
 * Builds a chip that starts with the stage's opening pattern, so that icon and name are right
 * before any change is announced. Afterwards a listener swaps the icon, while the name's text is
 * handed to a PatternNameManager on the chip. The same object carries the animator with the flash.
 */
#include "scenes/stage/PatternChip.h"

#include <cmath>

#include "engine/canvas/Animator.h"
#include "engine/core/Shared.h"
#include "playfield/patterns/PatternNameManager.h"
#include "scenes/playfield/PlayfieldContent.h"
#include "template/events/Events.h"

using namespace engine;

void BuildPatternChip(Kit::Parent parent, const Placement& place, int stageIndex) {
    const PatternInfo& opening = Shared<PlayfieldContent>().OpeningPattern(stageIndex);
    Image& chip = Kit::Picture(parent, Art::Rounded(30), place, Theme::kMist);
    Image& tile = Kit::Picture(chip, Art::Rounded(24), Place::Left(6, 0, 92, 92), Theme::kBlue);
    Image& sign = Kit::Picture(tile, opening.icon, Place::Fill(4));
    On<PatternChanged>().AddListener({sign, [&sign](const PatternInfo& pattern) { sign.sprite = pattern.icon; }});

    Kit::Label(chip, "PATTERN", Place::Fill(110, 10, 10, 58),
               {.size = 26, .color = Theme::kSoftInk, .align = TextAlign::Left});
    chip.GetObject().AddComponent<PatternNameManager>().patternNameText =
        Kit::Label(chip, opening.name, Place::Fill(110, 42, 10, 12), {.size = 38, .align = TextAlign::Left});

    // Over a t from 0 to 1 the chip swells to 1.08 at t = 1/6 and is back to its size at t = 1/3,
    // about 0.47 of the 1.4 seconds. The gold fades with t squared, so at half time only a quarter
    // of it is gone.
    const auto flash = [&chip](Animator& self, float t) {
        self.GetTransform().SetLocalScale(Vector3(1 + 0.08f * std::sin(kPi * Clamp01(3 * t))));
        chip.color = Lerp(Theme::kGold, Theme::kMist, t * t);
    };
    auto& animator = chip.GetObject().AddComponent<Animator>();
    animator.playsWhenEnabled = false;
    animator.clips = {{.name = "PatternChanged", .duration = 1.4f, .pose = flash}};
}
