#pragma once

#include "game/contracts/game_data/kinds.h"

namespace Orv {

class IMainData;
class IPageManager;
class IUI;

/// Opens the storage on the things that fit one of the current unit's weapon slots, with the main weapon's own tab chosen.
void OpenStorageOnWeaponSlot(IUI& ui, IPageManager& pages, const IMainData& catalogue, EntityType kind);

}  // namespace Orv
