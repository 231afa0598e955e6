// Keeps the character's pose and what it carries. Whatever is faulty is skipped with a warning, and the rest counts.
#pragma once

#include <vector>

#include "template/save/RecordSaveController.h"

namespace Tolva::Packages {
class StackController;
}

class Player;

// The character's record is a plain one.
struct PlayerSaveData : ObjectSaveData {};

class PlayerSaveController : public RecordSaveController {
public:
    // When not set, that of the same object.
    engine::Ref<Player> player;

    PlayerSaveController() : RecordSaveController(SaveType::Player) {}

    void GeneratePlayerData() { GenerateSaveData(); }
    // Both go from the bottom item up.
    static std::vector<ObjectSaveData> GenerateStackSaveData(engine::Ref<Tolva::Packages::StackController> controller);
    static void LoadStack(engine::Ref<Tolva::Packages::StackController> controller,
                          const std::vector<ObjectSaveData>& records);

    void OnCreate() override;

private:
    void Store(ObjectSaveData& record) const override;
    void Restore(const ObjectSaveData& record) override;
};
