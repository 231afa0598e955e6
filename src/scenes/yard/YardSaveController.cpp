#include "scenes/yard/YardSaveController.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "stackkit/saving/DynamicObjectSaveController.h"
#include "stackkit/saving/DynamicObjectSpawner.h"
#include "stackkit/saving/MoneyTakerSaveController.h"
#include "stackkit/stacks/StackController.h"
#include "stackkit/stacks/Stackable.h"
#include "template/GameManager.h"
#include "template/events/Events.h"
#include "template/save/SaveManager.h"

using namespace engine;
using namespace Tolva::Packages;

namespace {

constexpr DynamicObjectType kCrate = DynamicObjectType::None;
constexpr DynamicObjectType kCoin = DynamicObjectType::Money;
// Far more than play can gather; a damaged count must not stall the start.
constexpr int kMostInAPile = 1000;

// In a stack, on the belt or in flight: anything but lying about.
bool IsHeld(const Stackable& item) {
    return item.GetComponent<Rigidbody>()->isKinematic && !item.GetObject().IsDoomed();
}

// An item that has left a stack takes itself for loose, and would be saved twice.
void SilenceHeldItems() {
    for (const Ref<Stackable>& item : FindAll<Stackable>()) {
        if (IsHeld(*item)) {
            item->GetComponent<DynamicObjectSaveController>()->DisableSave();
        }
    }
}

// What comes back off the belt may be more than the pile would take. It gets no spare room, so that whatever
// feeds it sees when it is full.
void Fill(StackController& pile, DynamicObjectType kind, int count) {
    Stack& stack = *pile.GetStack();
    const int usualCapacity = stack.StackCapacity();
    count = std::min(count, kMostInAPile);
    stack.SetStackCapacity(std::max(usualCapacity, count));
    for (int made = 0; made < count; ++made) {
        pile.AddToStackImmediately(*DynamicObjectSpawner::Instance()->Spawn(kind)->GetComponent<Stackable>());
    }
    stack.SetStackCapacity(usualCapacity);
}

}  // namespace

void YardSaveController::OnEnable() {
    Listen(On<FirstTime>(), &YardSaveController::StockNewYard);
    Listen(On<NotFirstTime>(), [] {
        DynamicObjectSpawner::Instance()->LoadDynamicObjects(SaveManager::Instance()->GetSaveByType(SaveType::None));
    });
    Listen(On<GameSaveWriteStarted>(), [] { SilenceHeldItems(); });
    Listen(On<Upgraded>(), [] { GameManager::Instance()->SaveGame(); });
}

void YardSaveController::Store(ObjectSaveData& record) const {
    int crates = 0;
    int coins = 0;
    for (const Ref<Stackable>& item : FindAll<Stackable>()) {
        if (IsHeld(*item) && item->GetStack() != carried->GetStack() && item->GetStack() != depot->GetStack()) {
            ++(item->ItemType() == StackItemType::Money ? coins : crates);
        }
    }
    std::vector<ObjectSaveData> stations;
    for (const auto& station : FindAll<MoneyTakerSaveController>()) {
        station->GenerateMoneyTakerData();
        stations.push_back(station->GetSaveData());
    }
    record.AddGenericValue("depot", depot->GetStack()->ItemCount());
    record.AddGenericValue("intake", crates);
    record.AddGenericValue("tray", coins);
    record.AddGenericValue("stations", std::move(stations));
}

void YardSaveController::Restore(const ObjectSaveData& record) {
    const int harvested = record.Get<int>("depot");
    const int crates = record.Get<int>("intake");
    const int coins = record.Get<int>("tray");
    const auto& stations = record.Get<std::vector<ObjectSaveData>>("stations");
    for (const auto& station : FindAll<MoneyTakerSaveController>()) {
        if (const auto paid = std::ranges::find(stations, station->GetGUID(), &ObjectSaveData::guid);
            paid != stations.end()) {
            station->LoadMoneyTaker(*paid);
        }
    }
    Fill(*depot, kCrate, harvested);
    Fill(*intake, kCrate, crates);
    Fill(*tray, kCoin, coins);
}

// A trail of coins leads a newcomer up the path to the first pad.
void YardSaveController::StockNewYard() const {
    const auto drop = [](DynamicObjectType kind, Vector3 at) {
        DynamicObjectSpawner::Instance()->Spawn(kind)->GetTransform().SetPosition(at);
    };
    for (const float z : {2.2f, 3.0f, 3.8f, 4.6f}) {
        drop(kCoin, {0, 0.1f, z});
    }
    drop(kCoin, {-0.9f, 0.1f, 4.6f});
    drop(kCrate, {1.5f, 0.25f, -1});
    Fill(*depot, kCrate, 6);
}
