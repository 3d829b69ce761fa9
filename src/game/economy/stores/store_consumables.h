#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/contracts/profile/consumable_line.h"
#include "game/economy/stores/sub_store.h"

namespace Orv {

struct BuyConsumableMessage;
class StaticContainer;

/// Buys, sells and installs what goes into the slots of a unit or weapon.
class StoreConsumables final : public SubStore {
public:
    void Inject(Container& services) override;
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

    StaticContainer* m_everybody = nullptr;  ///< Says that a purchase failed for a reason other than the price.
};

}  // namespace Orv
