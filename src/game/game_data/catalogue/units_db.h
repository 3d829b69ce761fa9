#pragma once

#include "game/contracts/game_data/buff_data.h"
#include "game/contracts/game_data/unit.h"

namespace Orv {

class ConsumableEntity;
class ICoUnit;
class IConsumableEntity;
class ILogger;
class WeaponInfo;
class WeaponModuleSettings;

/// The server's catalogue of all that a player can own or meet, less the entries that this client has no config for. Its tables
/// keep the server's order, and their entries stay where they are until the next `Initialize`.
class UnitsDB final : public virtual Object {
public:
    /// Builds every table from "TanksData". Throws for an id that comes twice, an unknown buff or an incomplete weapon.
    void Initialize(const Json& source, const ILogger& logger);

    const OrderedMap<int, BuffData>& Buffs() const { return m_buffs; }
    const UnitModulesInfo& Modules() const { return m_modules; }
    const OrderedMap<int, Unit>& Units() const { return m_units; }
    const OrderedMap<int, std::shared_ptr<WeaponInfo>>& WeaponInfos() const { return m_weaponInfos; }
    const OrderedMap<int, std::shared_ptr<ConsumableEntity>>& Consumables() const { return m_consumables; }
    const OrderedMap<int, std::shared_ptr<WeaponModuleSettings>>& WeaponModules() const { return m_weaponModules; }

    bool HasUnit(int id) const { return m_units.Contains(id); }
    bool HasCoUnit(int id) const { return m_weaponInfos.Contains(id); }
    bool HasConsumable(int id) const { return m_consumables.Contains(id); }

    /// These throw for an unknown id.
    Unit& GetUnit(int id) { return m_units.At(id); }
    ICoUnit& GetCoUnit(int id);
    IConsumableEntity& GetConsumable(int id);
    BuffData& GetBuff(int id);

private:
    void Clear();
    bool HasSection(const Json& source, std::string_view key) const;
    void LoadBuffs(const Json& records);
    void LoadUnits(const Json& records);
    void LoadCoUnits(const Json& records);
    void LoadConsumables(const Json& records);
    void LoadWeaponModules();

    OrderedMap<int, BuffData> m_buffs;
    UnitModulesInfo m_modules;
    OrderedMap<int, Unit> m_units;
    OrderedMap<int, std::shared_ptr<WeaponInfo>> m_weaponInfos;
    OrderedMap<int, std::shared_ptr<ConsumableEntity>> m_consumables;
    OrderedMap<int, std::shared_ptr<WeaponModuleSettings>> m_weaponModules;
    const ILogger* m_logger = nullptr;
};

}  // namespace Orv
