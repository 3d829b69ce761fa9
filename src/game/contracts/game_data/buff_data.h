#pragma once

#include "game/contracts/game_data/improvable.h"
#include "game/contracts/game_data/kinds.h"

namespace Orv {

/// The catalogue's record of a buff: a timed or lasting change of a unit's attributes.
struct BuffData : ImprovableAbstract {
    BuffData() = default;
    explicit BuffData(const Json& record);

    int id = -1;
    std::string name;
    std::string description;
    std::string icon;
    std::string iconHangar;
    ImpactType impactType = ImpactType::Permanent;
    VisualVehicleEffectType visualEffect = VisualVehicleEffectType::None;
    std::vector<const BuffData*> blockBuffs;  ///< Removed by this buff, and kept away while it lasts.
    bool isAppliedByPercents = false;
    bool showNotification = false;
    bool addParameters = false;
    bool isNegative = false;
    bool isIndividualProductionsOnly = false;
    bool isForShells = false;
    bool calcFromBaseSettings = false;
    bool isTakePercentFromOwner = false;
    std::string buffGroup;  ///< A buff replaces the others of its group. The battle's buff factory may overwrite it.
    int effectId = 0;       ///< Set by the battle's buff factory.
};

using IBuffData = BuffData;

}  // namespace Orv
