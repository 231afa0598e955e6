// Keeps what the player's own record and those of loose items leave out, so that a restart loses no money: the piles,
// whatever is on the belt or in the air, and what has been paid at each station. It also saves after every purchase.
#pragma once

#include "template/save/RecordSaveController.h"

namespace Tolva::Packages {
class StackController;
}

class YardSaveController : public RecordSaveController {
public:
    using Pile = engine::Ref<Tolva::Packages::StackController>;

    // Crates that are under way come back on the intake, and coins in the tray.
    Pile depot;
    Pile intake;
    Pile tray;
    Pile carried;

    YardSaveController() : RecordSaveController(SaveType::Manager) {}

    void OnEnable() override;

private:
    void Store(ObjectSaveData& record) const override;
    void Restore(const ObjectSaveData& record) override;
    void StockNewYard() const;
};
