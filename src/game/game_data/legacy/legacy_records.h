#pragma once

#include "engine/scene/component.h"
#include "game/contracts/game_data/unit.h"

/// The older form of the catalogue's records, which import tools read and write. The running game does not use them.
namespace Orv {

/// A camouflage or decal.
class BodykitInEditor : public Component {
public:
    void LoadFromDictionary(const Json& record);
    Json ToDictionary() const;

    int id = 0;
    bool isHidden = false;
    bool isVip = false;
    int availabilityLevel = 0;
    int position = 0;
    double lifetime = 0;         ///< Seconds.
    float damageGain = 0;        ///< In the server's own unit for the attribute.
    float rocketDamageGain = 0;  ///< In the server's own unit for the attribute.
    float speedGain = 0;         ///< In the server's own unit for the attribute.
    float armorGain = 0;         ///< In the server's own unit for the attribute.
    float rofGain = 0;           ///< In the server's own unit for the attribute.
    float ircmRofGain = 0;       ///< In the server's own unit for the attribute.
    std::vector<Price> pricesToGroups;

private:
    static void ForEachMember(auto& kit, auto visit);
};

/// A decal.
class DecalInEditor final : public BodykitInEditor {};

/// A camouflage or decal that a vehicle wears.
struct Bodykit {
    explicit Bodykit(int id) : id(id) {}
    explicit Bodykit(const BodykitInEditor& source) : id(source.id) {}

    int id;
};

/// A decal that a vehicle wears.
struct Decal : Bodykit {
    using Bodykit::Bodykit;
};

/// A vehicle.
struct UnitInfo {
    void LoadFromDictionary(const Json& record);
    /// Leaves out whether it is hidden, premium or coming soon.
    Json ToDictionary() const;
    int GetMaxUpgradeLevel(ModuleType type) const { return static_cast<int>(upgrades.ValueOr(type, {}).size()); }

    int id = 0;
    int position = 0;
    std::string vehicleName;
    int vehicleGroup = 0;
    int availabilityLevel = 0;
    bool isHidden = false;
    bool isVip = false;
    bool isIgnoringCritHits = false;
    bool isComingSoon = false;
    Price price;
    int baseArmor = 0;
    int baseDamage = 0;
    int baseRocketDamage = 0;
    float baseSpeed = 0;    ///< In the server's own unit for the attribute.
    float baseROF = 0;      ///< Shots a minute.
    float baseIRCMROF = 0;  ///< Shots a minute.
    /// Here endurance is the engine and speed the tracks, the other way round from the server's aliases.
    OrderedMap<ModuleType, UnitUpgrades> upgrades;
};

/// The module table.
class TankModuleInfos final : public Component {
public:
    /// One kind of module.
    struct Module {
        /// `level` counts from 1.
        int GetPrice(int level) const { return ToInt(prices.at(level - 1) * priceRatio); }

        ModuleType type = ModuleType::None;
        VehicleParameter primaryParameter = VehicleParameter::None;
        VehicleParameter secondaryParameter = VehicleParameter::None;
        float priceRatio = 0;  ///< A factor on the prices.
        std::vector<float> prices;
    };

    void LoadFromDictionary(const Json& record);
    Json ToDictionary() const;
    /// The gold that skips so many minutes of an upgrade.
    int GetQuickDeliveryPrice(float minutes) const;

    std::vector<float> speedupPrices;
    std::vector<float> inventionTime;         ///< Minutes.
    OrderedMap<std::string, Module> modules;  ///< By their keys: "cannonInfo" and so on.
};

}  // namespace Orv
