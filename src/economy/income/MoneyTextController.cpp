/*
 * Writes an amount into a floating text, moves it by an offset and fades it on the way. The end of
 * the move, not of the fade, despawns the pooled object, and its DeSpawned signal comes back to
 * Despawn here, which drops the fades and asks for full alpha again.
 */
#include "economy/income/MoneyTextController.h"

#include <cmath>

#include <fmt/format.h>

#include "economy/Figure.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/WorldText.h"
#include "playfield/pool/PoolObject.h"

using namespace engine;

namespace {

constexpr float kSmallestShownChange = 0.05f;
constexpr float kFadedAlpha = 0.2f;
constexpr float kFadeDelay = 0.5f;

}  // namespace

void MoneyTextController::SetText(float moneyAmount) {
    // _amount starts at -1, so a first amount of 0 differs by 1 and is written.
    if (std::abs(_amount - moneyAmount) <= kSmallestShownChange) {
        return;
    }
    _amount = moneyAmount;
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), "+${}", std::string_view(Figure::OneDecimal(moneyAmount)));
    amountText->SetText({line.data(), line.size()});
}

void MoneyTextController::TextAnimation(Vector3 startPos, float moneyAmount, float time) {
    GetTransform().SetPosition(startPos);
    SetText(moneyAmount);
    FadeAnimation(movementTarget, time);
}

void MoneyTextController::FadeAnimation(Vector3 offset, float time) {
    Tweens::Move(GetTransform(), GetTransform().Position() + offset, time)
        .OnComplete({poolObject, &PoolObject::Despawn});
    Fade(kFadedAlpha, time);
}

void MoneyTextController::Fade(float target, float time) {
    // Completes what is left, so a return to full alpha still waiting out its delay takes effect
    // before the next fade starts.
    EndFades(true);
    for (const Ref<WorldText>& text : textToFade) {
        fades.push_back(Tweens::Fade(*text, target, time).SetDelay(kFadeDelay));
    }
}

void MoneyTextController::Despawn() {
    EndFades(false);
    Fade(1, 0);
}

void MoneyTextController::OnCreate() {
    poolObject->DeSpawned.Add({this, &MoneyTextController::Despawn});
}

void MoneyTextController::EndFades(bool complete) {
    for (const Tween& fade : fades) {
        fade.Kill(complete);
    }
    fades.clear();
}
