#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/contracts/game_data/setting.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Where the live numbers of a description come from: the shown item's own attributes and the catalogue's buffs.
struct DescriptionSources {
    /// The item's value of an attribute; 0 when it has none.
    std::function<float(Setting)> parameter;
    /// A buff's value of an attribute, 0 when it has none; nothing when the catalogue has no such buff.
    std::function<std::optional<float>(int buffId, Setting)> buffParameter;
    Color numbersColor = Color::White();
};

/// Replaces each "{...}" of a localized description by the number that it names: "{P2}" the item's damage, "{-P18}" its
/// cooldown negated, "{B5P2%}" the damage of buff 5 as a percentage. A placeholder that names nothing readable stays as written.
std::string ParseDescriptionText(const std::string& text, const DescriptionSources& sources);

}  // namespace Orv
