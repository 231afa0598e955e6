/*
 * Runs the fade on the text and the movement on the transform, as separate tweens, so that
 * stopping one leaves the other alone.
 */
#include "ui/widgets/TextManager.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Text.h"

using namespace engine;

void TextManager::FadeColorAnimation(float animTime, const Handler<>& completeAction, float delay) const {
    Tweens::Fade(*text, 0, animTime).SetDelay(delay).OnComplete(completeAction);
}

void TextManager::MoveAnimation(Vector3 start, Vector3 target, float animTime, float delay) const {
    Tweens::Kill(GetTransform(), true);
    GetTransform().SetPosition(start);
    Tweens::Move(GetTransform(), target, animTime).SetDelay(delay);
}

void TextManager::SetText(std::string_view newText) const {
    text->SetText(newText);
}

void TextManager::ResetColor() const {
    // A fade that still ran would go on lowering the alpha after the colour is put back.
    Tweens::Kill(*text);
    text->color = _initColor;
}

void TextManager::OnCreate() {
    _initColor = text->color;
}
