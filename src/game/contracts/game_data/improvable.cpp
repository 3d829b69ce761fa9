/*
 * Reads the attribute sets and level prices of buffs and consumables from JSON, and looks the sets
 * up by level and VIP flag. `ExtendedSettings` answers with a pointer into its map or null, and
 * `ImprovableAbstract` turns that into copies, with or without a fall-back.
 */
#include "game/contracts/game_data/improvable.h"

#include "engine/core/log.h"
#include "game/foundation/json/extract.h"

namespace Orv {
namespace {

Currency ReadUnlockCost(const Json& record) {
    const std::pair<const char*, CurrencyType> parts[] = {
        {"silver", CurrencyType::Silver}, {"gold", CurrencyType::Gold}, {"exp", CurrencyType::Exp}};
    Currency cost;
    for (const auto& [key, type] : parts) {
        if (const auto amount = ExtractOrDefault<std::int64_t>(record, key, 0)) cost.Add(type, amount);
    }
    return cost;
}

}  // namespace

ExtendedSettings::ExtendedSettings(const Json& entries) {
    // Entries that share a level and flag gather in one set. The set for level 0 without VIP is
    // there beforehand, even when `entries` is empty.
    for (const SettingServer& entry : GetSettings(entries)) m_sets[{entry.level, entry.isVip}].Add(entry.setting, entry.value);
}

const Settings* ExtendedSettings::GetSpecificSettings(int level, bool isVip) const {
    const auto found = m_sets.find({level, isVip});
    return found != m_sets.end() ? &found->second : nullptr;
}

ImprovableAbstract::ImprovableAbstract(const Json& record) : m_settings(record["settings"]) {
    for (const Json& level : record["levels"].Items()) {
        // Elements that are not objects are skipped, and a missing level number counts as 0.
        if (level.IsObject()) m_levels.push_back({ExtractOrDefault(level, "level", 0), ReadUnlockCost(level["unlockCost"])});
    }
}

Settings ImprovableAbstract::GetSpecificSettings(int level, bool isVip) const {
    // With VIP, level 3 tries {3, true} and then {3, false}; without it, both passes use the same
    // key.
    for (const bool flag : {isVip, false}) {
        if (const auto* settings = m_settings.GetSpecificSettings(level, flag)) return *settings;
    }
    Log::Error("UnitsDB: Improvable buff or consumable, try get null settings for level {} and vip={}", level,
               isVip ? "True" : "False");
    return {};
}

std::optional<Settings> ImprovableAbstract::GetVipSettings(int level, bool isVip) const {
    const auto* settings = m_settings.GetSpecificSettings(level, isVip);
    return settings ? std::optional(*settings) : std::nullopt;
}

}  // namespace Orv
