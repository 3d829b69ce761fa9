#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/contracts/profile/universal_params.h"
#include "game/economy/stores/sub_store.h"

namespace Orv {

/// Buys, sells and installs what goes into the slots of a unit or weapon.
class StoreConsumables final : public SubStore {
public:
    void Reaction(Message message, const Parameters& parameters) override;

private:
    /// Each is [consumable id, slot id, count]. A count above 0 buys, one below 0 sells, and 0 installs from stock.
    using Lines = std::vector<UniversalParams>;

    void OnSlotAction(const Parameters& action);
    void OnListAction(StoreActionType action, int unitId, const Lines& lines);
    void Trade(int unitId, const Lines& lines, EntityType kind);
    /// Less what the slot's present content sells for.
    CurrencyValue CostOf(int unitId, const UniversalParams& line, EntityType kind) const;
    void ReportNothingToTrade(const CurrencyValue& cost);
    void Install(int unitId, const Lines& lines, EntityType kind) const;
    void OnAnswer(DataKey key, const Parameters& response);
    void MarkWeaponModules(const Lines& traded) const;
};

}  // namespace Orv
