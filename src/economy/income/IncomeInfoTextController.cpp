/*
 * Turns an income figure into the coloured line under the balance, and makes that line pulse on
 * the speed manager's MaxInput signal. Until the calculator sends a figure, the upgrade's value
 * stands in, on either a first or a later start.
 */
#include "economy/income/IncomeInfoTextController.h"

#include "economy/Figure.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Tweens.h"
#include "playfield/speed/SpeedManager.h"
#include "template/events/Events.h"
#include "template/upgrades/Upgrade.h"

using namespace engine;

void IncomeInfoTextController::ChangeText(float newIncome) {
    const bool small = newIncome < static_cast<float>(maxCommaIncome);
    // The limit is tested before rounding, so 99.8 still takes the small path and is rounded up to
    // 100.
    const Figure figure = small ? Figure::Trimmed(RoundToStep(newIncome)) : Figure::Whole(newIncome);
    line.assign("<color=green>").append(prefix).append(figure).append("</color>").append(endText);
    incomeInfoText->SetText(line);
}

void IncomeInfoTextController::ChangeTextInitially() {
    ChangeText(incomeUpgrade->GetCurrentValue());
}

void IncomeInfoTextController::ChangeTextAnimation() const {
    Transform& text = incomeInfoText->GetTransform();
    // The yoyo returns to the scale it started from, so a pulse still running is ended first, or
    // the text could settle at an in-between size.
    Tweens::Kill(text, true);
    Tweens::Scale(text, _initInfoTextScale * scaleAnimationConstant, 0.3f).SetLoops(2, LoopType::Yoyo);
}

void IncomeInfoTextController::OnCreate() {
    _initInfoTextScale = incomeInfoText->GetTransform().LocalScale();
}

void IncomeInfoTextController::OnEnable() {
    Listen(On<FirstTime>(), &IncomeInfoTextController::ChangeTextInitially);
    Listen(On<NotFirstTime>(), &IncomeInfoTextController::ChangeTextInitially);
}

void IncomeInfoTextController::OnStart() {
    SpeedManager::Instance()->MaxInput.Add({this, &IncomeInfoTextController::ChangeTextAnimation});
}

float IncomeInfoTextController::RoundToStep(float income) const {
    // Works in whole tenths, with halves going up. With a step of 5, 12.3 becomes 123, whose
    // remainder 3 rounds up to 125, shown as 12.5, while 12.25 becomes 122 and drops to 12. A
    // roundNumber of 0 would divide by zero.
    const int tenths = SaturateToInt(income * 10);
    const bool roundsUp = 2 * (tenths % roundNumber) >= roundNumber;
    const int steps = tenths / roundNumber + (roundsUp ? 1 : 0);
    return static_cast<float>(steps * roundNumber) / 10;
}
