/*
 * Places floating money and keeps a shared list of the texts on show, so that a new one can be
 * tested against them. Setup must run before StartAnimation: it ends in ClaimRoom, whose verdict
 * in hasRoom decides between playing the animation and crediting the money at once. Hide takes a
 * text off the list, also when it is disabled, so a pooled text holds no room.
 */
#include "scenes/stage/FittedMoneyText.h"

#include <vector>

#include "economy/income/MoneyTextController.h"
#include "engine/canvas/WorldText.h"
#include "engine/graphics/Camera.h"
#include "playfield/pool/PoolObject.h"
#include "playfield/springs/SpringStageController.h"
#include "template/save/SaveManager.h"

using namespace engine;

namespace {

// In board radii.
constexpr float kRise = 0.17f;
// The distances between two texts, across and up, below which one covers the other. The width
// grows with the digits.
constexpr Vector2 kRoom{0.34f, 0.15f};
constexpr float kRoomPerDigit = 0.06f;

struct TextsOnShow {
    std::vector<Ref<FittedMoneyText>> texts;

    TextsOnShow() { texts.reserve(64); }
};

}  // namespace

void FittedMoneyText::Setup(Vector3 newWorldPos, float currentMoney, float earnAmount, const Handler<>& endAction) {
    const float radius = SpringStageController::Instance()->CurrentStageDistance();
    GetTransform().SetLocalScale(Vector3(radius));
    moneyTextController->movementTarget = kUp * (kRise * radius);
    // A spring shows its money 2 units behind its foot, which on a small board is far out in the sky.
    const Vector3 outward = Normalized(Vector3(newWorldPos.x, 0, newWorldPos.z));
    // Taking off 2 cancels that offset, and 0.15 radii are added: a radius of 20 moves the text by
    // 3 - 2 = 1 outward.
    MoneyTextAnimation::Setup(newWorldPos + outward * (0.15f * radius - 2), currentMoney, earnAmount, endAction);
    // Comes last because it compares the scale, position and amount of this text.
    ClaimRoom();
}

void FittedMoneyText::StartAnimation() {
    if (hasRoom) {
        MoneyTextAnimation::StartAnimation();
        return;
    }
    moneyTextController->poolObject->Despawn();
    SaveManager::Instance()->EarnMoney(earnedMoney);
}

void FittedMoneyText::OnDisable() {
    Hide();
}

bool FittedMoneyText::WouldCover(const FittedMoneyText& other) const {
    const Transform& eye = Camera::Main()->GetTransform();
    // Setup made the scale equal to the radius, so dividing by it gives board radii.
    const Vector3 apart = (other.GetTransform().Position() - worldPos) / GetTransform().LocalScale().x;
    // The larger sum sets the width: 999 gives log10(1000) = 3, so 0.34 + 3 * 0.06 = 0.52. Adding
    // 1 keeps a sum of zero at zero digits.
    const float width = kRoom.x + kRoomPerDigit * std::log10(1 + std::max(earnedMoney, other.earnedMoney));
    return std::abs(glm::dot(apart, eye.Right())) < width && std::abs(glm::dot(apart, eye.Up())) < kRoom.y;
}

void FittedMoneyText::ClaimRoom() {
    auto& shown = Shared<TextsOnShow>().texts;
    const auto holdsItsPlace = [this](const Ref<FittedMoneyText>& other) {
        // A text on show keeps its place unless the new one is worth more than double: against
        // 100, 200 gives way and 201 wins.
        return earnedMoney <= 2 * other->earnedMoney && WouldCover(*other);
    };
    hasRoom = !std::ranges::any_of(shown, holdsItsPlace);
    if (!hasRoom) {
        Hide();
        return;
    }
    // Hide erases from this same list, so going backwards keeps the places still to visit valid.
    for (std::size_t place = shown.size(); place-- > 0;) {
        if (WouldCover(*shown[place])) {
            shown[place]->Hide();
        }
    }
    shown.emplace_back(this);
    moneyTextController->amountText->SetEnabled(true);
}

void FittedMoneyText::Hide() {
    std::erase(Shared<TextsOnShow>().texts, Ref(this));
    moneyTextController->amountText->SetEnabled(false);
}
