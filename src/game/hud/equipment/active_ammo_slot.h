#pragma once

#include "engine/storage/key_value_store.h"
#include "game/contracts/game_data/i_entity.h"

namespace Orv {

/// Stores the chosen ammunition slot, unless there is nothing left in it.
inline void RememberActiveSlot(KeyValueStore& store, int index, const IUIEntity* content) {
    if (content && content->Amount().Whole() > 0) store.SetInt("AmmoIndex", index);
}

}  // namespace Orv
