#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/contracts/game_data/settings.h"
#include "game/contracts/profile/money.h"

namespace Orv {

/// Attribute sets by upgrade level and VIP flag.
class ExtendedSettings {
public:
    ExtendedSettings() = default;
    explicit ExtendedSettings(const Json& entries);

    /// One more than the highest level.
    int Levels() const { return m_sets.rbegin()->first.first + 1; }
    /// Level 0 without VIP, which always exists.
    const Settings& BaseSettings() const { return m_sets.at({0, false}); }
    /// Null when there is no set for exactly this level and flag.
    const Settings* GetSpecificSettings(int level, bool isVip) const;

private:
    std::map<std::pair<int, bool>, Settings> m_sets{{{0, false}, {}}};
};

/// One level of a buff or consumable that a clan can research.
struct LevelInfo {
    /// Text keys, to be filled with the bonus's id and the level.
    static constexpr auto Description = "UI_ConsLD_{0}_{1}_S";
    static constexpr auto DescriptionPremium = "UI_ConsLD_{0}_{1}_P";

    int level = 0;
    Currency unlockCost;
};

/// What buffs and consumables share: attributes for each level, and what the levels cost.
class ImprovableAbstract {
public:
    ImprovableAbstract() = default;
    explicit ImprovableAbstract(const Json& record);

    const std::vector<LevelInfo>& Levels() const { return m_levels; }
    /// Level 0 without VIP.
    const Orv::Settings& Settings() const { return m_settings.BaseSettings(); }
    /// Falls back to the level's set without VIP, and then, with an error, to an empty set.
    Orv::Settings GetSpecificSettings(int level, bool isVip) const;
    /// Has no fall-back.
    std::optional<Orv::Settings> GetVipSettings(int level, bool isVip) const;

private:
    ExtendedSettings m_settings;
    std::vector<LevelInfo> m_levels;
};

}  // namespace Orv
