/*
 * Listens for PatternChanged and renews the text and its animation only when the type differs from
 * the last one shown, so a repeated announcement does not replay it.
 */
#include "playfield/patterns/PatternNameManager.h"

#include "engine/canvas/Animator.h"
#include "engine/canvas/Text.h"
#include "template/events/Events.h"

using namespace engine;

void PatternNameManager::ChangePattern(const PatternInfo& info) {
    // The field begins as Shape5_Default, so that type changes nothing if it comes first.
    if (info.patternType != _patternType) {
        ChangePatternName(info.name);
        PlayChangeTextAnimation();
        _patternType = info.patternType;
    }
}

void PatternNameManager::ChangePatternName(std::string_view name) const {
    patternNameText->SetText(name);
}

void PatternNameManager::PlayChangeTextAnimation() const {
    _animator->SetTrigger("PatternChanged");
}

void PatternNameManager::OnCreate() {
    _animator = GetComponent<Animator>();
}

void PatternNameManager::OnEnable() {
    Listen(On<PatternChanged>(), &PatternNameManager::ChangePattern);
}
