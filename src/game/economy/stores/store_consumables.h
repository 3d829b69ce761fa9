#pragma once

#include "game/contracts/economy/buy_consumable_message.h"
#include "game/contracts/game_data/kinds.h"
#include "game/contracts/profile/consumable_line.h"
#include "game/economy/stores/sub_store.h"

namespace Orv {

/// Buys, sells and installs what goes into the slots of a unit or weapon.
class StoreConsumables final : public SubStore {
public:
    void Reaction(Message message, const Parameters& parameters) override;

private:
    using Lines = std::vector<ConsumableLine>;

    void OnSlotAction(const BuyConsumableMessage& action);
    void OnListAction(StoreActionType action, int unitId, const Lines& lines);
    void Trade(int unitId, const Lines& lines, EntityType kind);
    /// Less what the slot's present content sells for.
    CurrencyValue CostOf(int unitId, const ConsumableLine& line, EntityType kind) const;
    void ReportNothingToTrade(const CurrencyValue& cost);
    void Install(int unitId, const Lines& lines, EntityType kind) const;
    void OnAnswer(DataKey key, const Parameters& response);
    void MarkWeaponModules(const std::vector<UniversalParams>& traded) const;
};

}  // namespace Orv
