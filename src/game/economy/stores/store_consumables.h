#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/contracts/profile/consumable_line.h"
#include "game/economy/stores/sub_store.h"

namespace Orv {

struct BuyConsumableMessage;

/// Buys, sells and installs what goes into the slots of a unit or weapon.
class StoreConsumables final : public SubStore {
public:
    void Reaction(Message message, const Parameters& parameters) override;

private:
    using Lines = std::vector<ConsumableLine>;
    /// The lines as the bus carries them.
    using Bags = std::vector<UniversalParams>;

    void OnSlotAction(const BuyConsumableMessage& action);
    void OnListAction(StoreActionType action, int unitId, const Lines& lines);
    void Trade(int unitId, const Lines& lines, EntityType kind);
    /// Less what the slot's present content sells for.
    CurrencyValue CostOf(int unitId, const ConsumableLine& line, EntityType kind) const;
    void ReportNothingToTrade(const CurrencyValue& cost);
    void Install(int unitId, const Lines& lines, EntityType kind) const;
    void OnAnswer(const DataResponse& response);
    void MarkWeaponModules(const Lines& traded) const;
};

}  // namespace Orv
