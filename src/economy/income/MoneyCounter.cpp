/*
 * Keeps the balance text in step with the save, and gives each paid bounce its effect.
 * AnimateAndEarnMoney touches neither moneyCount nor the text, since the effect credits the save
 * itself. The counter reads the balance back when the money event arrives, and once more after
 * loading.
 */
#include "economy/income/MoneyCounter.h"

#include "economy/Figure.h"
#include "economy/income/BillboardSprite.h"
#include "economy/income/EarnMoneyAnimation.h"
#include "engine/canvas/Text.h"
#include "playfield/pool/MoneyPoolObject.h"
#include "playfield/pool/PoolManager.h"
#include "template/events/Events.h"
#include "template/save/SaveManager.h"

using namespace engine;

void MoneyCounter::AnimateAndEarnMoney(Vector3 worldPosition, float earnedMoney, PoolType dollarEffect) const {
    // The pool type has to be one that yields a MoneyPoolObject, as the result is used unchecked.
    const Ref<MoneyPoolObject> effect = PoolManager::Instance()->Spawn(dollarEffect).As<MoneyPoolObject>();
    // The balance is read before StartAnimation, which adds the new money to it.
    effect->earnMoneyComp->Setup(worldPosition, SaveManager::Instance()->GetMoney(), earnedMoney, nullptr);
    effect->earnMoneyComp->StartAnimation();
    effect->billboardComp->Calculate();
}

void MoneyCounter::MoneyChanged() {
    // The text is written from moneyCount, so the balance has to be read first.
    ReadMoneyCount();
    UpdateMoneyText_Int();
    AnimateMoneyIcon();
}

void MoneyCounter::ReadMoneyCount() {
    moneyCount = SaveManager::Instance()->GetMoney();
}

void MoneyCounter::UpdateMoneyText_Int() const {
    moneyText->SetText(Figure::Whole(moneyCount));
}

void MoneyCounter::UpdateMoneyText() const {
    moneyText->SetText(Figure::Trimmed(moneyCount));
}

void MoneyCounter::AnimateMoneyIcon() {
    pulse.Play(scaleConstantForAnimation, moneyTextAnimationTime);
}

void MoneyCounter::OnCreate() {
    // The override replaces the base version, so the singleton's own set-up has to be called by
    // hand.
    Singleton::OnCreate();
    pulse.Attach(*moneyIcon);
}

void MoneyCounter::OnEnable() {
    // The leading colons pick the event type, because inside this class the bare name means the
    // method.
    Listen(On<::MoneyChanged>(), &MoneyCounter::MoneyChanged);
    Listen(On<GameLoadFinished>(), &MoneyCounter::MoneyChanged);
}
