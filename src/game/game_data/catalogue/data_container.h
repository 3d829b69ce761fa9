#pragma once

#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

class IConsole;
class IGameData;
class ILogger;
class IMainData;
class IProfile;
class UnitsDB;

/// Parts `ServerDataReceived` [SummaryData] into [Slots, int, prices], [BonusesData, `DailyBonusList`] and [RewardsData, boxed
/// `CurrencyValue`], and merges the server's data into the catalogue's entries.
class DataContainer final : public MonoSenderBase, public virtual IDataContainer {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    const VehicleUpgrades* GetModulesByUnitID(int unitID) const override;
    const UnitModulesInfo& Modules() const override;
    BuffData& GetBuff(int id) const override;
    const BuffData* FindBuff(int id) const override;
    void ApplyUnit(UnitHangar& unit) override;
    void ApplyConsumable(IConsumableEntity& entity) override;

private:
    void OnFirstFrame() override;
    void SendSlots(const Json& section);
    void SendDailyBonuses(const Json& days);
    void MergeModule(UnitHangar& unit, ModuleType type, const VehicleUpgrades* progress) const;

    UnitsDB* m_unitsDb = nullptr;
    IMainData* m_mainData = nullptr;
    IGameData* m_gameData = nullptr;
    IProfile* m_profile = nullptr;
    IConsole* m_console = nullptr;  ///< Null in a build without it.
    ILogger* m_logger = nullptr;
};

}  // namespace Orv
